#pragma once
// The shop's refresh button: video 12 re-rolls the six daily goods, then the
// button cools down for qyFresh.cd seconds.
#include "core/QiyData.h"
#include "shop/BtnClickBase.h"

class BtnClickCtrl : public BtnClickBase {
public:
    ObjRef txtFresh;  // shown while available
    ObjRef shop;      // the shop panel with ShopMgr

    // Reward of video 12.
    void rewardFresh();

protected:
    QiyData& record() override;
    int videoType() const override { return 12; }
    void setLook(bool available) override;
};

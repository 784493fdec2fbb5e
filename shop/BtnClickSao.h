#pragma once
// The pre-battle panel's sweep-ticket video button (video 1): after
// WarConfig::rewardSaoVedio it is not interactable for qySaoVd.cd seconds.
#include "core/QiyData.h"
#include "shop/BtnClickBase.h"

class BtnClickSao : public BtnClickBase {
public:
    ObjRef wcf;  // the pre-battle panel

protected:
    QiyData& record() override;
    int videoType() const override { return 1; }
    void setLook(bool available) override;
};

#pragma once
// One row of the daily tasks screen: its text, progress bar and claim button.
#include "core/jobData.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class JobMgr;

class jobBean : public engine::Behaviour {
public:
    int jodID = 0;
    jobData jodt;
    engine::Ref<JobMgr> jobBase;
    engine::Ref<engine::Image> perBar;
    engine::Ref<engine::Text> txtShow, txtFish, txtNeed;
    engine::Ref<engine::GameObject> btnGet;

    void initByData(const jobData& jd);
    void upTan(const jobData& jd);
    void clBtnGet();
};

#pragma once
// Templates of the heroes area: the knight "qishi", the mage "fashi", the six
// soldiers "bing_jian" ... "bing_mofa", the sword wave "jianqi" and the mini
// dragon "mini_dl" (both carry Jianqi); each hero carries its switch group
// "changeHero" with the buttons "leftHero" and "rightHero". It also dresses the
// effect factory's portal ("eff_zhaohuan", zhaohuan), blast ("eff_zibao",
// Zibao) and second-series blades ("eff2_11" Jianqi, "eff2_12" qiZjAtk).
namespace engine {
class Engine;
}

void registerHeroTemplates(engine::Engine& e);

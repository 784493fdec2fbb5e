#pragma once
// Templates of the heroes area: the knight "qishi", the mage "fashi", the earth
// dragon "dilong", the sky dragon "tianlong", the little dragon "xiaolong", the
// tornado "longjuan", the spinning blade "huixuan", the iron ball "tieqiu", the six
// soldiers "bing_jian" ... "bing_mofa", the sword wave "jianqi" and the mini
// dragon "mini_dl" (both carry Jianqi); each hero carries its switch group
// "changeHero" with the buttons "leftHero" and "rightHero". It also dresses the
// effect factory's portal ("eff_zhaohuan", zhaohuan), vortex chain ("xuanwo_fang",
// "xuanwo_shou", "xuanwo_bao"), blast ("eff_zibao",
// Zibao) and second-series blades ("eff2_11" Jianqi, "eff2_12" qiZjAtk).
namespace engine {
class Engine;
}

void registerHeroTemplates(engine::Engine& e);

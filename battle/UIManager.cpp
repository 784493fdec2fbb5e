#include "battle/UIManager.h"
#include "core/UniformRandom.h"
#include "engine/Camera.h"

UIManager::UIManager() : ni(std::make_unique<UniformRandom>()) {}
UIManager::~UIManager() = default;

void UIManager::updateNum(int) {}
void UIManager::showzi(bool, const std::string&, float, float, float) {}
void UIManager::showBuzu() {}
void UIManager::startTimer(int, float) {}
void UIManager::delaySHowSOne() {}
void UIManager::showSanOne() {}
void UIManager::clSpeed() {}
void UIManager::cl_puase() {}
void UIManager::cha_pasue() {}
void UIManager::EffOn() {}
void UIManager::EffOff() {}
void UIManager::MusicOn() {}
void UIManager::MusicOff() {}
void UIManager::cl_ps_bing_lf() {}
void UIManager::cl_ps_bing_rt() {}
void UIManager::startGame1() {}
void UIManager::ondClickNT() {}
void UIManager::initByScene() {}
void UIManager::showKulou(int, bool) {}
void UIManager::shutBigEff() {}
void UIManager::showBigEff(int, float, float, float, int) {}
void UIManager::onHero4_skill() {}
void UIManager::updateHeroLogo(int, GameData::HeroType) {}
void UIManager::LoadScenes() {}
void UIManager::onClick_4() {}
int UIManager::battleTrack(bool) const { return 0; }
void UIManager::initSanOne() {}
void UIManager::selectBuffToList() {}
void UIManager::showByIds() {}
void UIManager::clickLeft() {}
void UIManager::clickMid() {}
void UIManager::clickRight() {}
void UIManager::upSanLeftLogo(int, int, int) {}
void UIManager::shutSanOne(bool) {}
void UIManager::delayshowNe1() {}
void UIManager::delayShowT10() {}
void UIManager::delayshowNe2() {}
void UIManager::showTeach1() {}
void UIManager::showTchNe7() {}
void UIManager::showT4() {}
void UIManager::showTeach6() {}
void UIManager::showTianlong() {}
void UIManager::showTeach4() {}
void UIManager::showTeach5() {}
void UIManager::upHeroOn(GameData::HeroType, int) {}
int UIManager::getHerPos(GameData::HeroType) const { return 0; }
int UIManager::getWhichPos(GameData::HeroType) const { return 0; }
void UIManager::logoHei(int) {}
void UIManager::logoActive(int) {}
void UIManager::onHero1_skill() {}
void UIManager::onHero2_skill() {}
void UIManager::onHero3_skill() {}
void UIManager::onSelHero(int) {}
void UIManager::cansleSeletHero() {}
void UIManager::zhaohuan(float, float, float, GameData::HeroType) {}
void UIManager::onHero1() {}
void UIManager::onHero2() {}
void UIManager::onHero3() {}
void UIManager::onHero4() {}
void UIManager::initBingCards() {}
void UIManager::showWhat(int) {}
void UIManager::clickCard1() {}
void UIManager::clickCard2() {}
void UIManager::clickCard3() {}
void UIManager::handleClick() {}
void UIManager::clickAfter(float, float, float, int) {}
void UIManager::castCardSk(int, float, float, float) {}
void UIManager::handleSelAfter(int) {}
void UIManager::backPosCard() {}
void UIManager::backPosCard2() {}
void UIManager::hideAllZhe() {}
engine::GameObject* UIManager::getZhe(int) const { return nullptr; }
void UIManager::initCardData(int, int) {}
void UIManager::upCardLogo() {}
void UIManager::shuffle(std::vector<int>&) {}
void UIManager::clickUpText() {}
void UIManager::showSuccess(bool, bool) {}
void UIManager::delyShowSc(int) {}
void UIManager::handSuccessData() {}
void UIManager::reGame(bool) {}
void UIManager::backMainScene() {}
void UIManager::clGetDoubl() {}
void UIManager::clDoubleFail() {}
void UIManager::clRebornGm() {}
void UIManager::rewardTiao() {}
void UIManager::rewardFail() {}
void UIManager::RewardFuhuo() {}
void UIManager::runOverlays(float) {}
engine::GameObject* UIManager::overlayImage(int) const { return nullptr; }
engine::GameObject* UIManager::overlayShowContainer(int) const { return nullptr; }
engine::GameObject* UIManager::overlayHideContainer(int) const { return nullptr; }
engine::GameObject* UIManager::cardObj(int) const { return nullptr; }
engine::Vec3 UIManager::cardHome(int) const { return {}; }
int& UIManager::cardIdRef(int) { static int dummy = 0; return dummy; }
int UIManager::cardPrice(int) { return 0; }
void UIManager::selectSlot(int) {}
void UIManager::raiseCard(int, float) {}
void UIManager::slideIn(int) {}
void UIManager::placeTower(engine::GameObject*) {}
engine::Routine UIManager::callSoldiers(int, float, float, float) { co_return; }
engine::Routine UIManager::heroMoveLater() { co_return; }
engine::Routine UIManager::armLater() { co_return; }
engine::Routine UIManager::delayOpenSanOne(float) { co_return; }
engine::Routine UIManager::buzuHide() { co_return; }
engine::Routine UIManager::closeSanOneLater() { co_return; }
GameData::HeroType UIManager::slotHero(int) const { return {}; }
void UIManager::setSlotIcon(int, const std::string&) {}
void UIManager::castMainSkill(int) {}
void UIManager::playTrack() {}
void UIManager::videoButton(int, engine::GameObject*) {}
void UIManager::setChildrenShown(engine::GameObject*, bool, bool, bool, bool) {}
void UIManager::handChapter1() {}
void UIManager::handChapter2() {}
void UIManager::handChallenge() {}
void UIManager::playSound(int) {}
void UIManager::stopAllMusic() {}
void UIManager::playBgm(int) {}
void UIManager::resumeBgm(int) {}
void UIManager::piaoziShow(bool, const std::string&, float, float, float) {}
void UIManager::sanOneDeal() {}
void UIManager::succedShow(int) {}
void UIManager::succedRewardTiao() {}
void UIManager::succedRewardFail() {}
bool UIManager::videoReady() { return false; }
void UIManager::showVideo(int) {}
void UIManager::crystalReborn() {}
void UIManager::rebornBuild() {}
bool UIManager::heroBusy(GameData::HeroType) { return false; }
bool UIManager::heroOnline(GameData::HeroType) { return false; }
bool UIManager::heroAlive(GameData::HeroType) { return false; }
void UIManager::heroMessage(GameData::HeroType, int) {}
void UIManager::heroSelect(GameData::HeroType) {}
void UIManager::unitMessage(engine::GameObject*, int) {}
void UIManager::portalFor(engine::GameObject*, GameData::HeroType, engine::Vec3) {}
void UIManager::setSniperOnline(engine::GameObject*) {}
void UIManager::lightningInit(engine::GameObject*, engine::Vec3) {}
void UIManager::cardHit(engine::GameObject*, int, float, float) {}
void UIManager::shakeCamera() {}

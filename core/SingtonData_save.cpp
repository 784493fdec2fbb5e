// The save file: load with fallback to the backup, atomic writes, new player,
// bringing older files up to date and the full reset.
#include <stdexcept>
#include <string>

#include "core/SaveNotice.h"
#include "core/SaveWriter.h"
#include "core/SingtonData.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Storage.h"

namespace {

// Loads the save record at the start and writes its changes back. SaveMyData only raises
// saveDirty_; handOverSave later gives the record to the background writer, or flushSave writes it
// on the spot when waiting is not an option. A failed background write raises the flag again, so
// the change is tried once more at the next hand-over. LoadMyData chooses between the main file,
// the backup and a new player, and a file that cannot be read blocks writing altogether.
constexpr const char* kOldDayStamp = "1654332252";
constexpr const char* kOldCounterStamp = "1676798702";

engine::Storage& storage() { return engine::Engine::current().storage(); }

std::string inQuotes(std::string_view s) {
    std::string out(1, '"');
    out.append(s);
    out.push_back('"');
    return out;
}

}  // namespace

void SingtonData::SaveMyData() {
    saveDirty_ = true;
    if (!settingUp_) watchFrames();
}

// The writer is created on first use, so collectWrites and flushSave must test writer_ for null:
// before the first use there is no background write to ask about.
SaveWriter& SingtonData::writer() {
    if (!writer_) writer_ = std::make_unique<SaveWriter>(kSaveName, kBackupName);
    return *writer_;
}

// Takes in the outcome of earlier background writes. It has to run before saveDirty_ is tested,
// because a failure found here sets the flag again.
void SingtonData::collectWrites() {
    if (!writer_) return;
    if (std::optional<std::string> error = writer_->takeFailure()) {
        saveDirty_ = true;
        writeFailed(*error);
    } else if (!saveDirty_ && writer_->idle()) {
        writeFailing_ = false;
    }
}

// Waits for the background write first, so that a direct write does not run beside it and its
// failure is already known. If that write failed, collectWrites marks the record pending and
// writeNow retries it here. True means that nothing is left to write; false means a timeout, a
// blocked save or a failed write.
bool SingtonData::flushSave() {
    if (writer_ && !writer_->waitIdle(kFlushLimit)) {
        engine::log::error("save: the background write did not finish in time");
        return false;
    }
    collectWrites();
    if (!saveDirty_) return true;
    return writeNow();
}

void SingtonData::handOverSave() {
    collectWrites();
    // With writes blocked, the flag stays raised but nothing reaches the writer.
    if (!saveDirty_ || writesBlocked_) return;
    engine::Engine* e = engine::Engine::currentOrNull();
    // The scene is about to change, the game stands still or the window lost the
    // focus (the player may be leaving): write it now.
    const engine::Input* in = e ? e->findService<engine::Input>() : nullptr;
    if (!e || e->scenes().loadPending() || e->time().timeScale() == 0 || (in && in->focusLost())) {
        flushSave();
        return;
    }
    writer().submit(e->storage().dir(), mysaveData);
    // Cleared on submission, not on success. A change made while the write is running raises it
    // again, and so does a failure picked up by collectWrites.
    saveDirty_ = false;
}

bool SingtonData::writeNow() {
    if (writesBlocked_) return false;
    if (std::optional<std::string> error = writer().writeAndWait(storage(), mysaveData))
        return writeFailed(*error);
    saveDirty_ = false;
    writeFailing_ = false;
    return true;
}

// Logged and shown once per run of failures; the change stays pending.
bool SingtonData::writeFailed(const std::string& why) {
    if (!writeFailing_) {
        writeFailing_ = true;
        engine::log::error("save: " + why + "; the change stays pending");
        showSaveNotice(kSaveFailedNotice);
    }
    // The constant false lets writeNow return this call as its own result.
    return false;
}

void SingtonData::showSaveNotice(const std::string& text) {
    if (engine::Engine* e = engine::Engine::currentOrNull()) SaveNotice::show(*e, text);
}

// Failed means the text could not be obtained, so the file itself may be intact; Damaged means the
// text was read but rejected. LoadMyData depends on the difference: it leaves the first kind in
// place and renames the second. Only Ok assigns out, and exceptions other than SaveFormatError
// pass through to the caller.
SingtonData::ReadResult SingtonData::readRecord(std::string_view name, SaveData& out) {
    std::optional<std::string> text = storage().readText(name);
    if (!text) {
        engine::log::error("save: " + inQuotes(name) + " cannot be read");
        return ReadResult::Failed;
    }
    try {
        out = SaveData::fromJson(*text);
        return ReadResult::Ok;
    } catch (const SaveFormatError& e) {
        engine::log::error("save: " + inQuotes(name) + " is damaged: " + e.what());
        return ReadResult::Damaged;
    }
}

void SingtonData::keepUnreadable(std::string_view name) {
    writesBlocked_ = true;
    engine::log::error("save: " + inQuotes(name) +
                       " is kept as it is; this run plays on a new record and saves nothing");
    showSaveNotice(kSaveUnreadableNotice);
}

std::string SingtonData::setAside(std::string_view name) {
    engine::Storage& st = storage();
    // Takes the first free name: with .bad1 and .bad2 present, the file becomes .bad3. A failed
    // rename, or 999 names in use, ends in the exception below, which stops loading before a new
    // record could replace the file.
    for (int i = 1; i < 1000; ++i) {
        std::string aside = std::string(name) + ".bad" + std::to_string(i);
        if (st.exists(aside)) continue;
        if (!st.rename(name, aside)) break;
        engine::log::error("save: the damaged file is kept as " + inQuotes(aside));
        return aside;
    }
    // Never write over a file that could not be read.
    throw std::runtime_error("save: cannot move the damaged file " + inQuotes(name) + " aside");
}

// Tries the main file, then the backup, then starts a new player. A missing file and a damaged one
// both lead on to the next choice, but a failed read ends the search, because a good save may
// still be there. With neither file present, a new player starts without any notice.
void SingtonData::LoadMyData() {
    engine::Storage& st = storage();
    SaveData rec;
    std::string kept;  // where a damaged file was put
    if (st.exists(kSaveName)) {
        switch (readRecord(kSaveName, rec)) {
            case ReadResult::Ok:
                mysaveData = std::move(rec);
                writer().setMainFileGood(true);
                return;
            case ReadResult::Failed:
                keepUnreadable(kSaveName);
                // InitMyData marks the new record as pending, but keepUnreadable has already
                // blocked writes, so the order of these two calls protects the file.
                InitMyData();
                return;
            case ReadResult::Damaged: kept = setAside(kSaveName); break;
        }
    }
    // Reached when the main file is missing or has just been moved aside. The writer must know
    // this before the first write of the run.
    writer().setMainFileGood(false);
    if (st.exists(kBackupName)) {
        switch (readRecord(kBackupName, rec)) {
            case ReadResult::Ok:
                engine::log::warning("save: continuing from the backup " + inQuotes(kBackupName));
                mysaveData = std::move(rec);
                showSaveNotice(kSaveRestoredNotice);
                return;
            case ReadResult::Failed:
                keepUnreadable(kBackupName);
                InitMyData();
                return;
            case ReadResult::Damaged: break;
        }
        const std::string backupKept = setAside(kBackupName);
        // When both files were damaged, the notice names the copy of the main file.
        if (kept.empty()) kept = backupKept;
        engine::log::warning("save: no readable save or backup; starting a new player");
    }
    if (!kept.empty()) showSaveNotice(kSaveDamagedNotice + (st.dir() / kept).string());
    InitMyData();
}

void SingtonData::InitMyData() {
    mysaveData = SaveData::newPlayer();
    SaveMyData();
}

// Fills fields that an older record left at zero or empty. Each fill is guarded by such a test, so
// running it again leaves existing values alone; the cd limit works the same way, turning 45 into
// 30 and keeping 12.
void SingtonData::upAddData() {
    SaveData& d = mysaveData;
    if (d.paoPer == 0) d.paoPer = 1;
    if (d.qyFresh.timeStr.empty()) d.qyFresh.setValues(15, 0, false, 30, kOldCounterStamp);
    if (d.qySaoVd.timeStr.empty()) d.qySaoVd.setValues(128, 0, false, 10, kOldCounterStamp);
    if (d.timeFish.empty()) d.timeFish = kOldCounterStamp;
    if (d.timeUpPao.empty()) d.timeUpPao = kOldCounterStamp;
    if (d.qygao.cd >= 30) d.qygao.cd = 30;
    SaveMyData();
}

// Puts battle state and save record back to their starting values. The calls at the end depend on
// what comes before: initDataStart derives statistics from the card and hero records, so those
// must be rewritten first.
void SingtonData::ResetData(const engine::DateTime& netTime) {
    using H = GameData::HeroType;
    // Battle state.
    zhaoGold = 0;
    nowWave = 1;
    allWave = 4;
    douNum = 0;
    guaiNumWave = 0;
    guaiDieNumWave = 0;
    ifGameNew = ifShowXianEff = ifBackRd = false;
    canHeroMove = true;
    resetPerks();
    sceneNum = 1;
    roundNum = 1;
    roundMod = GameData::RoundMod::basic;
    degree = GameData::EasyLv::com;
    ls_hero_WtOn = {H::Qishi, H::Fashi, H::Nobody, H::Nobody};

    SaveData& d = mysaveData;
    d.boxYaoshi = 0;
    d.stateTz1 = 1;
    d.stateTz2 = d.stateTz3 = d.stateTz4 = 0;
    d.degreeTz1 = d.degreeTz2 = d.degreeTz3 = d.degreeTz4 = 0;
    d.zeroCurrencies();

    d.perUpNum = 5;
    d.saoNum = 5;
    d.crystlNum = 0;
    d.ifZhiCd = false;
    d.xingNum = 1;
    d.paoPer = 1;
    d.zhiCd = 120;
    d.numGetZhi = 0;
    d.ifShenCd = true;
    d.timeQiyuan.clear();
    d.timeDayTz.clear();
    d.timeZhiUp.clear();
    d.timeDayJob.clear();
    d.timeFish.clear();
    d.boxJlLeft = 10;
    d.timeDataDay = d.timeAdboxji = d.timeShopDay = d.timeBoxJili = kOldDayStamp;
    d.boxZuanTm = 1;
    d.boxShenTm = 1;
    d.timePaoLast.clear();
    d.curRoundNum = 1;
    d.LaseRoundNum = 1;
    d.ifOpenQian = false;
    d.lsQian.assign(28, 0);
    d.timeGao = 0;
    d.luckGold = 0;

    d.qySaoVd = SaveData::newQiy(48, 30);
    d.qyFresh = SaveData::newQiy(15, 30);
    d.qyZuan = SaveData::newQiy(36, 120);
    d.qyWu = SaveData::newQiy(36, 120);
    d.qygao = SaveData::newQiy(15, 30);
    d.qyshop = SaveData::newQiy(5, 10);

    d.lsDropCai.assign(14, 0);
    d.lsDropCai[0] = 1;
    d.lsEquip.assign(68, 0);
    d.lsUnlockCard = {1};
    d.lsHandCardCfg = {1};
    d.lockLevels();
    d.newPlayerFlags();

    for (int id = 1; id <= 19; ++id) *d.cardMsg(id) = SaveData::newCardMsg(id);
    d.hero(H::Qishi) = SaveData::newHeroMsg(H::Qishi);
    for (int k = 2; k <= 12; ++k) {
        // Every other hero starts locked, the mage included.
        if (SavedHeroMsg* h = d.heroMsg(static_cast<H>(k))) {
            *h = SavedHeroMsg{};
            h->hero_lv = 1;
            h->skill_1_lv = h->skill_2_lv = h->skill_3_lv = 1;
        }
    }
    d.lsUnlockHero = {H::Qishi};
    d.lsHandHeroCfg = {H::Qishi, H::Nobody, H::Nobody};

    initDataStart();
    iniScoreDt();
    retSetJobData();
    // timeDataDay was set to an old stamp above, so the daily reset can run at once if network
    // time is known. It also refills timePaoLast, which was cleared.
    upDataByDay1(netTime);
    SaveMyData();
}

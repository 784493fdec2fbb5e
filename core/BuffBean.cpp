/*
 * Fills a buff for one of three categories, deriving the category and the matching kind from the
 * id. Each initialiser writes only its own kind field and leaves those of the other two as they
 * were, so buffTp decides which one to read.
 */
#include "core/BuffBean.h"

#include "core/CommonSet.h"

void BuffBean::initCtrl(int buffId, bool ifgo, float gt) {
    id = buffId;
    buffTp = CommonSet::getBtp(buffId);
    ctrlType = CommonSet::getCtrlTp(buffId);
    isGoing = ifgo;
    goTime = gt;
    timer = 0;
}

void BuffBean::initIns(int buffId, bool ifgo, float gt, bool isAdd, bool isPer, float amount, float pertmm,
                       int damOnce) {
    id = buffId;
    buffTp = CommonSet::getBtp(buffId);
    insType = CommonSet::getInsTp(buffId);
    isGoing = ifgo;
    goTime = gt;
    isInsAdd = isAdd;
    isInsPer = isPer;
    ins = amount;
    perTm = pertmm;
    onceDam = damOnce;
    timer = 0;
    pertimer = 0;
}

void BuffBean::initOther(int buffId, bool ifgo, float gt) {
    id = buffId;
    buffTp = CommonSet::getBtp(buffId);
    othType = CommonSet::getOtherTp(buffId);
    isGoing = ifgo;
    goTime = gt;
    timer = 0;
}

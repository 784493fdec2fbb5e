// Hit intake: hero, soldier, crystal, tower and card hits turned into damage,
// knock-backs and buffs.
#include <algorithm>
#include <exception>

#include "combat/GuaiBase.h"
#include "core/CommonSet.h"
#include "core/SingtonData.h"

namespace {
using G = GameData::GuaiType;
using H = GameData::HeroType;

BuffBean ctrlBuff(int id, float seconds) {
    BuffBean b;
    b.initCtrl(id, true, seconds);
    return b;
}

BuffBean overTime(int id, float seconds, bool per, float amount, float tick, int once) {
    BuffBean b;
    b.initIns(id, true, seconds, false, per, amount, tick, once);
    return b;
}

BuffBean other(int id, bool going, float seconds) {
    BuffBean b;
    b.initOther(id, going, seconds);
    return b;
}

const BuffBean kSlow = overTime(17, 5, false, 0.4f, 0, 0);

bool bossKind(G gt) { return gt == G::BossFenmo || gt == G::BossZuandi; }

}  // namespace

int GuaiBase::heroSkillLv(GameData::HeroType ht, int index) const {
    const SavedHeroMsg* m = sington ? sington->s_dataObj(ht) : nullptr;
    if (!m) return 0;
    return index == 0 ? m->skill_1_lv : (index == 1 ? m->skill_2_lv : m->skill_3_lv);
}

double GuaiBase::skillPer(GameData::HeroType ht, int index, int lv) const {
    // A damaged or edited save can hold a level the table lacks (rows 1 to 7):
    // the nearest level serves, and an unreadable cell adds nothing.
    const int level = std::clamp(lv, 1, 7);
    try {
        return CommonSet::strToFlo(sington->getSkillData(ht, level, index, GameData::sk_zd_xishu));
    } catch (const std::exception&) {
        return 0;
    }
}

void GuaiBase::beDamaged(engine::GameObject* /*sender*/, const AttackEventArgs& e) {
    if (ifDown) return;
    if (!sington) sington = SingtonData::getInstance();
    const H ht = e.hType;
    const int sk = e.skill_ID;
    const engine::Vec3 src = e.skill_pos;
    const engine::Vec3 right = pos() + engine::Vec3{1, 0, 0};
    const bool alive = _life_now > 0;
    const bool bar = xuetiao.get() && hong.get();
    const bool toR = e.skill_ToRight;
    gong = e.skill_damage + (pojia > 0 ? static_cast<int>(e.skill_damage * 0.2) : 0);
    gong_per = 1;
    const double g = gong;
    // F of a hero skill: the skill table's factor at the saved level times G.
    const auto F = [&](int index, int lv) {
        gong_per = static_cast<float>(skillPer(ht, index, lv));
        return static_cast<double>(gong_per) * g;
    };
    const auto phys = [&](double d) { handle_damage(d, false, src); };
    const auto magic = [&](double d) { handle_damage(d, true, src); };
    const bool fromRightOf31 = src.x > pos().x;

    switch (ht) {
        case H::Qishi: {
            whoKill = ht;
            if (sk == 1) {
                if (bar && alive) {
                    showEffect(1);
                    phys(g);
                }
            } else if (sk == 2) {
                const int l1 = heroSkillLv(ht, 0);
                const double f = F(0, l1);
                if (l1 < 3) {
                    jitui_xt(toR);
                } else {
                    jitui_dt(toR);
                    if (l1 > 5 && CommonSet::byPersent(40)) handBuffs(ctrlBuff(1, 3));
                }
                if (alive) phys(f);
            } else if (sk == 3) {
                const int l2 = heroSkillLv(ht, 1);
                const double f = F(1, l2);
                jitui_xt(toR);
                if (l2 > 3) handBuffs(other(21, true, 3));
                if (alive) phys(f);
                if (!(l2 == 1 && CommonSet::byPersent(50))) handBuffs(ctrlBuff(1, 1.5f));
            } else if (sk == 4) {
                const int l3 = heroSkillLv(ht, 2);
                const double f = F(2, l3);
                jitui_xt(toR);
                if (alive) {
                    if (l3 > 3) {
                        knightHeal(gong);
                        if (l3 > 5) handBuffs(other(22, false, 0));
                    }
                    const bool kill = !bossKind(_gt) && CommonSet::byPersent(l3 == 7 ? 40 : 20);
                    phys(kill ? _life_begin : f);
                }
            } else if (sk == 6) {
                jifei_dt(true);
            }
            break;
        }
        case H::Dilong: {
            whoKill = ht;
            if (sk == 1) {
                if (bar && alive && (_gt != G::FengJuRen_dun || fromRightOf31)) {
                    showEffect(1);
                    phys(g);
                }
            } else if (sk == 3) {
                const double f = F(1, heroSkillLv(ht, 1));
                showEffect(1);
                jitui_xt(toR);
                if (alive) {
                    phys(f);
                    handBuffs(ctrlBuff(1, 3));
                }
            } else if (sk == 4) {
                transform()->setPosition(src + CommonSet::getRandDir3());
            } else if (sk == 31) {
                showEffect(1);
                jitui_xt(toR);
                if (alive) {
                    handle_damage(g, false, right);
                    if (heroSkillLv(ht, 1) == 7 && !CommonSet::byPersent(50)) handBuffs(kSlow);
                }
            } else if (sk == 41) {
                const int l3 = heroSkillLv(ht, 2);
                const double f = F(2, l3);
                transform()->setPosition(src);
                jitui_xt(toR);
                if (alive) {
                    phys(f);
                    handBuffs(ctrlBuff(1, l3 < 4 ? 2.0f : 3.0f));
                    if (l3 == 7 && !bossKind(_gt) && CommonSet::byPersent(10)) tunshi();
                }
            }
            break;
        }
        case H::Tianlong: {
            whoKill = ht;
            if (sk == 1) {
                if (bar && alive) {
                    showEffect(1);
                    magic(g);
                }
            } else if (sk == 2) {
                const int l1 = heroSkillLv(ht, 0);
                handBuffs(ctrlBuff(4, l1 < 3 ? 5.0f : (l1 < 6 ? 7.0f : 9.0f)));
                if (l1 >= 4) handBuffs(overTime(11, 10, true, 0.01f, 1, 10));
            } else if (sk == 4) {
                const int l3 = heroSkillLv(ht, 2);
                const double f = F(2, l3);
                jitui_xt(toR);
                if (l3 == 7 && !bossKind(_gt) && CommonSet::byPersent(10)) magic(_life_begin);
                if (alive) {
                    magic(f);
                    if (l3 >= 4) handBuffs(overTime(18, 10, true, 0.02f, 1, 10));
                }
            }
            break;
        }
        case H::Xiaolong:
            if (sk == 1) {
                gong = e.skill_damage;
                if (bar && alive) {
                    showEffect(4);
                    magic(static_cast<double>(gong) * 10);
                }
            }
            break;
        case H::Tiejuren: {
            whoKill = ht;
            if (sk == 1) {
                if (alive) {
                    showEffect(1);
                    phys(g);
                }
            } else if (sk == 2) {
                const double f = F(0, heroSkillLv(ht, 0));
                if (alive) {
                    showEffect(1);
                    handle_damage(f, false, right);
                }
            } else if (sk == 4) {
                const int l3 = heroSkillLv(ht, 2);
                const double f = F(2, l3);
                jitui_dt(toR);
                if (alive) {
                    phys(f);
                    if (l3 == 7) handBuffs(kSlow);
                }
            }
            break;
        }
        case H::Guiwu:
            whoKill = ht;
            if (sk == 1) phys(66);
            break;
        case H::Yuangu: {
            whoKill = ht;
            if (sk == 1) {
                if (alive) {
                    showEffect(1);
                    if (_gt != G::FengJuRen_dun) phys(g);
                }
            } else if (sk == 2) {
                const int l1 = heroSkillLv(ht, 0);
                const double f = F(0, l1);
                if (alive) {
                    showEffect(1);
                    phys(f);
                    if (l1 >= 4) handBuffs(other(22, false, 0));
                    if (l1 == 7) handBuffs(ctrlBuff(1, 3));
                }
            } else if (sk == 3) {
                const double f = F(1, heroSkillLv(ht, 1));
                if (alive) {
                    showEffect(1);
                    phys(f);
                }
            } else if (sk == 4) {
                const int l3 = heroSkillLv(ht, 2);
                const double f = F(2, l3);
                jitui_xt(toR);
                if (alive) {
                    phys(f);
                    if (l3 >= 4) handBuffs(other(22, false, 0));
                    if (l3 == 7) handBuffs(ctrlBuff(1, 3));
                }
            }
            break;
        }
        case H::Jujishou: {
            whoKill = ht;
            if (sk == 1) {
                if (alive && (_gt != G::FengJuRen_dun || fromRightOf31)) {
                    showEffect(6);
                    phys(g);
                }
            } else if (sk == 2) {
                if (alive) {
                    const int l1 = heroSkillLv(ht, 0);
                    const double f = F(0, l1);
                    showEffect(6);
                    phys(f);
                    if (l1 > 3) handBuffs(overTime(18, 10, true, 0.01f, 1, 10));
                }
            } else if (sk == 3 || sk == 4) {
                if (alive) {
                    const int index = sk == 3 ? 1 : 2;
                    const int lv = heroSkillLv(ht, index);
                    const double f = F(index, lv);
                    showEffect(6);
                    int chance = lv < 4 ? 10 : 20;
                    if (sk == 4 && lv == 7) chance = 30;
                    const bool kill = !bossKind(_gt) && CommonSet::byPersent(chance);
                    phys(kill ? _life_begin : f);
                }
            }
            break;
        }
        case H::Fashi: {
            whoKill = ht;
            if (sk == 1) {
                if (alive) {
                    showEffect(7);
                    magic(g);
                }
            } else if (sk == 2) {
                const int l1 = heroSkillLv(ht, 0);
                const double f = F(0, l1);
                if (alive) {
                    showEffect(7);
                    magic(f);
                    if (l1 >= 4) handBuffs(kSlow);
                    if (l1 == 7) handBuffs(ctrlBuff(6, 5));
                }
            } else if (sk == 3) {
                const int l2 = heroSkillLv(ht, 1);
                const double f = F(1, l2);
                jitui_xt(toR);
                if (alive) {
                    showEffect(7);
                    magic(f);
                    if (l2 == 7) handBuffs(ctrlBuff(6, 5));
                }
            }
            break;
        }
        case H::Zhongjian: {
            whoKill = ht;
            if (sk == 1) {
                if (alive) {
                    showEffect(1);
                    if (_gt != G::FengJuRen_dun) phys(g);
                }
            } else if (sk == 3) {
                const int l2 = heroSkillLv(ht, 1);
                gong_per = static_cast<float>(skillPer(ht, 1, l2) * (1 + 0.1 * (l2 - 1)));
                if (alive) {
                    showEffect(1);
                    phys(static_cast<double>(gong_per) * g);
                }
                if (l2 == 7) handBuffs(ctrlBuff(1, 3));
            }
            break;
        }
        case H::ZhuShui: {
            whoKill = H::Nobody;
            const double d = g;
            const int s = e.sjskLv;
            switch (sk) {
                case 1:
                    showEffect(4);
                    magic(d);
                    break;
                case 2:
                    showEffect(4);
                    magic(e.skill_lv == 4 ? d * 1.3 : (s == 4 ? d * 1.6 : d));
                    break;
                case 3:
                    if (s > 5) break;
                    showEffect(4);
                    if (s == 0) {
                        jitui_xxt(toR);
                        magic(d);
                    } else if (s <= 4) {
                        jitui_xxt(toR);
                        magic(d * 1.2);
                    } else {
                        jitui_xt(toR);
                        magic(d * 1.2);
                        if (CommonSet::byPersent(10)) magic(_life_begin);
                    }
                    break;
                case 4:
                    showEffect(8);
                    handle_damage(d, true, right);
                    if (s == 5 && CommonSet::byPersent(20)) handBuffs(ctrlBuff(2, 3));
                    break;
                case 5:
                    showEffect(4);
                    magic(s == 5 ? d * 1.2 : d);
                    if (s >= 1) handBuffs(overTime(18, 5, true, 0.05f, 1, 0));
                    break;
                case 6:
                    showEffect(9);
                    handle_damage(d, true, right);
                    if (s == 5 && CommonSet::byPersent(20)) handBuffs(overTime(18, 10, true, 0.01f, 1, 10));
                    break;
                case 7:
                    showEffect(4);
                    jitui_xxt(true);
                    magic(d);
                    if (s >= 1) handBuffs(ctrlBuff(1, 1));
                    break;
                case 11: magic(99999); break;
                default: break;
            }
            break;
        }
        case H::FuShui:
            whoKill = H::Nobody;
            if (sk == 1) {
                showEffect(4);
                magic(116);
            }
            break;
        case H::Bing_jian: case H::Bing_juren: case H::Bing_gong: case H::Bing_qiang: case H::Bing_yeman:
        case H::Bing_mofa: {
            whoKill = H::Nobody;
            if (sk != 1) break;
            const bool archerKinds = ht == H::Bing_jian || ht == H::Bing_juren || ht == H::Bing_gong ||
                                     ht == H::Bing_qiang;
            if (archerKinds && _gt == G::FengJuRen_dun) break;
            const CardDatObj* c = sington->card_Obj(CommonSet::getIdByKapai(ht));
            showEffect(1);
            handle_damage(c ? c->atk : 0, ht == H::Bing_mofa, src);
            break;
        }
        case H::Card_tower:
            whoKill = H::Nobody;
            if (sk >= 1 && sk <= 4) {
                showEffect(1);
                handle_damage(e.skill_damage, sk >= 3, src);
            }
            break;
        default: break;
    }
}

void GuaiBase::beDamByCard(engine::GameObject* /*sender*/, const CardEventArgs& e) {
    whoKill = H::Nobody;
    if (ifDown) return;
    if (e.id < 12 || e.id > 21) return;
    if (!sington) sington = SingtonData::getInstance();
    const SavedCardMsg* saved = sington->sCardObj(e.id);
    const double f = 1 + 0.1 * ((saved ? saved->lv : 1) - 1);
    const bool alive = _life_now > 0;
    const engine::Vec3 src = e.pos;
    switch (e.id) {
        case 12:
            if (alive) handle_damage(static_cast<double>(e.per) * e.damag, true, pos() + engine::Vec3{1, 0, 0});
            break;
        case 13:
            handBuffs(ctrlBuff(5, 5));
            if (alive) handle_damage(f * 200, true, src);
            break;
        case 14:
            if (_gt == G::Bianfu || _gt == G::BianfuBig || _gt == G::BianfuTou || _gt == G::BianfuTu) break;
            jitui_xxxt(true);
            if (alive) handle_damage(f * 200, false, src);
            break;
        case 16:
            if (alive) handle_damage(f * e.damag, true, src);
            break;
        case 18:
            handBuffs(ctrlBuff(2, 3));
            if (alive) handle_damage(f * 100, true, src);
            break;
        case 19:
            handBuffs(overTime(19, 10, true, 0.01f, 1, 100));
            if (alive) handle_damage(f * 100, true, src);
            break;
        case 21: {
            BuffBean slow;
            slow.initIns(17, true, 5, false, true, 0.4f, 0, 0);
            handBuffs(slow);
            if (alive) handle_damage(static_cast<double>(e.per) * e.damag, true, src);
            break;
        }
        default: break;
    }
}

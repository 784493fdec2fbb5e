#pragma once
// Checks of the shipped tables: each returns the problems it found, each
// problem naming the table and the row (and the column where one is at fault).
#include <string>
#include <vector>

#include "ContentTables.h"

class ContentCheck {
public:
    using Problems = std::vector<std::string>;

    // Text form: UTF-8 without BOM, line feeds only, a final line feed, every
    // line with exactly as many cells as there are column keys.
    static Problems format(const ContentTables& t);
    // Every column key the game reads exists in its table.
    static Problems columns(const ContentTables& t);

    static Problems heroes(const ContentTables& t);     // heroData and upGold
    static Problems relics(const ContentTables& t);     // stsData
    static Problems skills(const ContentTables& t);     // skillData
    static Problems perks(const ContentTables& t);      // sanOneData
    static Problems monsters(const ContentTables& t);   // guaiData
    static Problems waves(const ContentTables& t);      // roundCfg
    static Problems levels(const ContentTables& t);     // roundData
    static Problems cards(const ContentTables& t);      // CardData
    static Problems equipment(const ContentTables& t);  // EquipsData
    static Problems lobby(const ContentTables& t);      // paoCfg, qianData, shopDay

    // Everything above, in that order, after the load problems.
    static Problems all(const ContentTables& t);

    // The chapters that are played and their number of levels.
    struct Chapter {
        int scene;
        int levels;
    };
    static const std::vector<Chapter>& chapters();
};

#pragma once
// A good: shop item, roll result or battle drop.
#include <string>

struct goodData {
    int goodId = 0;  // kind of good
    int secId = 0;   // the hero, card, equipment or material id
    int count = 0;
    int priceZuan = 0;
    int priceGold = 0;
    bool ifBuy = false;
    bool ifVedio = false;
    int ii = 0;    // slot of the daily shop
    int perc = 0;  // drop chance in percent

    void setInsBox(int goodId_, int secId_, int count_) {
        goodId = goodId_;
        secId = secId_;
        count = count_;
    }
    void setInsDays(int goodId_, int secId_, int count_, int priceZuan_, int priceGold_) {
        setInsBox(goodId_, secId_, count_);
        priceZuan = priceZuan_;
        priceGold = priceGold_;
    }
    void setInsDaysAd(int goodId_, int secId_, int count_, int priceZuan_, int priceGold_, bool ifVedio_) {
        setInsDays(goodId_, secId_, count_, priceZuan_, priceGold_);
        ifVedio = ifVedio_;
    }

    std::string toString() const {
        return "ID:" + std::to_string(goodId) + " secId:" + std::to_string(secId) + " count:" +
               std::to_string(count);
    }

    template <class Self, class F> static void fields(Self& s, F&& f) {
        f("goodId", s.goodId);
        f("secId", s.secId);
        f("count", s.count);
        f("priceZuan", s.priceZuan);
        f("priceGold", s.priceGold);
        f("ifBuy", s.ifBuy);
        f("ifVedio", s.ifVedio);
        f("ii", s.ii);
        f("perc", s.perc);
    }

    bool operator==(const goodData&) const = default;
};

/*
 * A plain record of one equipment piece, whose fields template passes each member with its key to
 * a visitor, on const or mutable records.
 */
#pragma once
// A saved equipment piece.

struct SavedEqMsg {
    int uuid = 0;
    int id = 0;
    int abid = 0;
    int Cont = 0;
    int suitId = 0;

    void init(int id_) { id = id_; }
    void setValue() {}

    template <class Self, class F> static void fields(Self& s, F&& f) {
        f("uuid", s.uuid);
        f("id", s.id);
        f("abid", s.abid);
        f("Cont", s.Cont);
        f("suitId", s.suitId);
    }

    bool operator==(const SavedEqMsg&) const = default;
};

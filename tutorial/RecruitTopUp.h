#pragma once
// Top-ups of the card-recruit lesson, so the fixed builds it confirms can be paid.
class SingtonData;

namespace recruitTopUp {

// Units of card `id` that fill it to 10 (0 when 10 or more are built or queued).
int fillToTen(SingtonData& s, int id);
// Gold for `count` units of card `id` at its level.
int buildCost(SingtonData& s, int id, int count);
// Raises gold to the build's cost when it is below it (an absolute set).
void coverBuild(SingtonData& s, int id, int count);

}  // namespace recruitTopUp

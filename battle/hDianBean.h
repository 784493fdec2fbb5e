#pragma once
// One strike of the crystal's fire-lightning skill: the lightning strike's
// rules with its own templates and record.
#include "battle/dianBean.h"

class hDianBean : public dianBean {};

#pragma once

#include <QString>
#include <QStringList>

class RandomSource;

// The built-in quest catalogue as written, in English; built on first use and never changed.
const QStringList &quests();

// One quest drawn uniformly from the catalogue, in the user's language where it has a
// translation. It may be the quest already on show.
QString pickQuest(RandomSource &random);

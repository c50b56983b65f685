#pragma once

#include <QString>
#include <QStringList>

class RandomSource;

// The built-in quest catalogue, built on first use and never changed.
const QStringList &quests();

// One quest drawn uniformly from the catalogue. It may be the quest already on show.
QString pickQuest(RandomSource &random);

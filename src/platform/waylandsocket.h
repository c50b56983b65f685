#pragma once

#include <QByteArray>

// A connected socket to the Wayland compositor at `waylandDisplay`, or -1.
int connectedWaylandSocket(const QByteArray &waylandDisplay);

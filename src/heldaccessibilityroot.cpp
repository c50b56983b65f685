#include "heldaccessibilityroot.h"

#include <QPointer>

#include <utility>

namespace {

// The toolkit takes a plain function as its handler, so what it hands over is kept here.
QPointer<QObject> heldRoot;

void holdRoot(QObject *root)
{
    heldRoot = root;
}

} // namespace

HeldAccessibilityRoot::HeldAccessibilityRoot()
    : _previous(QAccessible::installRootObjectHandler(holdRoot))
{
    Q_ASSERT(_previous != holdRoot);
}

HeldAccessibilityRoot::~HeldAccessibilityRoot()
{
    if (_holding) {
        QAccessible::installRootObjectHandler(_previous);
        heldRoot = nullptr;
    }
}

void HeldAccessibilityRoot::release()
{
    if (!std::exchange(_holding, false))
        return;
    QAccessible::installRootObjectHandler(_previous);
    if (QObject *root = std::exchange(heldRoot, nullptr))
        QAccessible::setRootObject(root);
}

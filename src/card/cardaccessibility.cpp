#include "cardaccessibility.h"

#include "cardbutton.h"

#include <QAccessibleWidget>
#include <QCoreApplication>

PaintedPart::PaintedPart(QAccessible::Role role, QWidget *parent)
    : QWidget(parent)
    , _role(role)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

namespace {

class AccessibleCardButton final : public QAccessibleWidget
{
public:
    explicit AccessibleCardButton(CardButton *button)
        : QAccessibleWidget(button, QAccessible::Button)
    {}

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    // Exactly a tap: the button is clicked at once, with no pressed look in between.
    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction())
            button()->click();
        else
            QAccessibleWidget::doAction(actionName);
    }

    QStringList keyBindingsForAction(const QString &actionName) const override
    {
        // As the user's keyboard labels it, in their language: "Strg+Q" in German.
        if (actionName == pressAction() && !button()->keyBinding().isEmpty())
            return {button()->keyBinding().toString(QKeySequence::NativeText)};
        return QAccessibleWidget::keyBindingsForAction(actionName);
    }

private:
    CardButton *button() const { return static_cast<CardButton *>(widget()); }
};

// Assistive tools see the card's window as a window, the card as a section, its buttons as push
// buttons with a press action and its key, and its painted parts in their roles.
QAccessibleInterface *cardAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("CardButton"))
        return new AccessibleCardButton(static_cast<CardButton *>(object));
    // A frameless tool window is still the program's window, not a pane of another.
    if (className == QLatin1String("CardWindow"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    // The card is a pane that holds the quest and the buttons, read out with its description.
    if (className == QLatin1String("QuestCard"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Section);
    if (className == QLatin1String("PaintedPart")) {
        auto *part = static_cast<PaintedPart *>(object);
        return new QAccessibleWidget(part, part->role());
    }
    return nullptr;
}

// Installed as the application is made, before any widget of the card is described.
void installCardAccessibility()
{
    QAccessible::installFactory(cardAccessible);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installCardAccessibility)

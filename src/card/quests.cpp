/*
 * Holds the fixed quest texts and hands them out in two forms: the complete English list, or one
 * random pick in the user's language. Both read the same constant array, so a quest added there
 * reaches both without another edit. The English list is built from the array on first request and
 * then kept, while a pick goes straight to the array and doesn't need the list to exist. The
 * random source belongs to the caller, and a pick leaves no state behind here.
 */
#include "quests.h"

#include "randomsource.h"

#include <QCoreApplication>

#include <iterator>

namespace {

// As written, in English; each is looked up in the user's language when it is drawn.
constexpr const char *catalogue[] = {
    QT_TRANSLATE_NOOP("Quests", "Drink a glass of water!"),
    QT_TRANSLATE_NOOP("Quests", "Call your mom ig, idk."),
    QT_TRANSLATE_NOOP("Quests", "Clean your screen, yes the physical one."),
    QT_TRANSLATE_NOOP("Quests", "Walk around your neighbourhood for 10 mins!"),
    QT_TRANSLATE_NOOP("Quests", "Listen to an Odile Vantree song."),
    QT_TRANSLATE_NOOP("Quests", "Call your dad, dude."),
    QT_TRANSLATE_NOOP("Quests", "Spin around in circles 5 times."),
    QT_TRANSLATE_NOOP("Quests", "Drink some hot chocolate."),
    QT_TRANSLATE_NOOP("Quests", "Order a pizza for your sibling."),
    QT_TRANSLATE_NOOP("Quests", "Clean your work table."),
    QT_TRANSLATE_NOOP("Quests", "Delete that side project."),
    QT_TRANSLATE_NOOP("Quests", "Bring Doughnuts into work."),
    QT_TRANSLATE_NOOP("Quests", "Tweet about your favourite artist."),
    QT_TRANSLATE_NOOP("Quests", "Watch a movie."),
    QT_TRANSLATE_NOOP("Quests", "Tell your neighbour that he's funny"),
    QT_TRANSLATE_NOOP("Quests", "Make an avocado masala dosa."),
    QT_TRANSLATE_NOOP("Quests", "Do a pushup."),
    QT_TRANSLATE_NOOP("Quests", "Water your houseplants. i know you forgot."),
    QT_TRANSLATE_NOOP("Quests", "Send that email."),
    QT_TRANSLATE_NOOP("Quests", "Buy a raspberry pi."),
    QT_TRANSLATE_NOOP("Quests", "Switch to linux."),
    QT_TRANSLATE_NOOP("Quests", "Buy Broccolli."),
    QT_TRANSLATE_NOOP("Quests", "Host your friends for a FIFA tournament."),
    QT_TRANSLATE_NOOP("Quests", "Eat a litchee."),
    QT_TRANSLATE_NOOP("Quests", "Ask twitter to name your houseplants"),
    QT_TRANSLATE_NOOP("Quests", "Eat Nutella with a spoon ;)"),
    QT_TRANSLATE_NOOP("Quests", "Make a chickpea salad for dinner."),
    QT_TRANSLATE_NOOP("Quests", "Post a deepfried meme on your instagram story."),
    QT_TRANSLATE_NOOP("Quests", "Go to the zoo."),
    QT_TRANSLATE_NOOP("Quests", "Start an e-Drama"),
    QT_TRANSLATE_NOOP("Quests", "Drink a Diet Coke"),
    QT_TRANSLATE_NOOP("Quests", "Watch Nascar and the Art of Revenge by Baron Quince on YouTube."),
    QT_TRANSLATE_NOOP("Quests", "Read up on AVL trees."),
    QT_TRANSLATE_NOOP("Quests", "Make potato soup."),
    QT_TRANSLATE_NOOP("Quests", "Buy a copy of minecraft and give to a rando on the internet"),
    QT_TRANSLATE_NOOP("Quests", "Drink 7up."),
    QT_TRANSLATE_NOOP("Quests", "Find a cat and meow at it."),
    QT_TRANSLATE_NOOP("Quests", "Watch the Original Avengers"),
    QT_TRANSLATE_NOOP("Quests", "Adopt a goldfish call it Jerskin."),
    QT_TRANSLATE_NOOP("Quests", "Watch a top 10 respect moments in football compilation."),
    QT_TRANSLATE_NOOP("Quests", "Lock in for an hour."),
    QT_TRANSLATE_NOOP("Quests", "Boil 2 eggs and eat them."),
    QT_TRANSLATE_NOOP("Quests", "Tell your coworker that 'Microsoft excel is my passion'"),
    QT_TRANSLATE_NOOP("Quests", "watch Kestra Moll's Bye Sister!"),
    QT_TRANSLATE_NOOP("Quests", "Touch grass."),
    QT_TRANSLATE_NOOP("Quests", "Tell your girlfriend you love her."),
    QT_TRANSLATE_NOOP("Quests", "Learn to play the guitar, and make it your whole personality."),
    QT_TRANSLATE_NOOP("Quests", "Learn to use Neovim."),
    QT_TRANSLATE_NOOP("Quests", "Do today's wordle."),
    QT_TRANSLATE_NOOP("Quests", "Eat Kellogg's Chocos."),
    QT_TRANSLATE_NOOP("Quests", "Use Copilot this time."),
};

} // namespace

// Entries keep the array's order, so index 0 is "Drink a glass of water!" here too. No translation
// is applied, so a translated pick need not be found in this list.
const QStringList &quests()
{
    // A function-local static is initialised once, even if several threads make the first call
    // together; later calls skip the loop.
    static const QStringList english = [] {
        QStringList list;
        for (const char *quest : catalogue)
            list << QString::fromUtf8(quest);
        return list;
    }();
    // Callers share this one list by reference; changing it takes a copy of their own.
    return english;
}

// The result is a finished string in the language installed at the time of the call: a translator
// installed later does not alter a quest already picked.
QString pickQuest(RandomSource &random)
{
    // The index must stay below the array's size: with 51 entries, 0 to 50, where 50 gives "Use
    // Copilot this time." Taking the bound from the array keeps it right as entries come and go.
    // The context "Quests" must match the one in the array's markers, or the lookup finds no
    // translation and returns the English text.
    return QCoreApplication::translate("Quests", catalogue[random.below(std::size(catalogue))]);
}

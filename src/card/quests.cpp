#include "quests.h"

#include "randomsource.h"

const QStringList &quests()
{
    static const QStringList catalogue{
        QStringLiteral("Drink a glass of water!"),
        QStringLiteral("Call your mom ig, idk."),
        QStringLiteral("Clean your screen, yes the physical one."),
        QStringLiteral("Walk around your neighbourhood for 10 mins!"),
        QStringLiteral("Listen to an Odile Vantree song."),
        QStringLiteral("Call your dad, dude."),
        QStringLiteral("Spin around in circles 5 times."),
        QStringLiteral("Drink some hot chocolate."),
        QStringLiteral("Order a pizza for your sibling."),
        QStringLiteral("Clean your work table."),
        QStringLiteral("Delete that side project."),
        QStringLiteral("Bring Doughnuts into work."),
        QStringLiteral("Tweet about your favourite artist."),
        QStringLiteral("Watch a movie."),
        QStringLiteral("Tell your neighbour that he's funny"),
        QStringLiteral("Make an avocado masala dosa."),
        QStringLiteral("Do a pushup."),
        QStringLiteral("Water your houseplants. i know you forgot."),
        QStringLiteral("Send that email."),
        QStringLiteral("Buy a raspberry pi."),
        QStringLiteral("Switch to linux."),
        QStringLiteral("Buy Broccolli."),
        QStringLiteral("Host your friends for a FIFA tournament."),
        QStringLiteral("Eat a litchee."),
        QStringLiteral("Ask twitter to name your houseplants"),
        QStringLiteral("Eat Nutella with a spoon ;)"),
        QStringLiteral("Make a chickpea salad for dinner."),
        QStringLiteral("Post a deepfried meme on your instagram story."),
        QStringLiteral("Go to the zoo."),
        QStringLiteral("Start an e-Drama"),
        QStringLiteral("Drink a Diet Coke"),
        QStringLiteral("Watch Nascar and the Art of Revenge by Baron Quince on YouTube."),
        QStringLiteral("Read up on AVL trees."),
        QStringLiteral("Make potato soup."),
        QStringLiteral("Buy a copy of minecraft and give to a rando on the internet"),
        QStringLiteral("Drink 7up."),
        QStringLiteral("Find a cat and meow at it."),
        QStringLiteral("Watch the Original Avengers"),
        QStringLiteral("Adopt a goldfish call it Jerskin."),
        QStringLiteral("Watch a top 10 respect moments in football compilation."),
        QStringLiteral("Lock in for an hour."),
        QStringLiteral("Boil 2 eggs and eat them."),
        QStringLiteral("Tell your coworker that 'Microsoft excel is my passion'"),
        QStringLiteral("watch Kestra Moll's Bye Sister!"),
        QStringLiteral("Touch grass."),
        QStringLiteral("Tell your girlfriend you love her."),
        QStringLiteral("Learn to play the guitar, and make it your whole personality."),
        QStringLiteral("Learn to use Neovim."),
        QStringLiteral("Do today's wordle."),
        QStringLiteral("Eat Kellogg's Chocos."),
        QStringLiteral("Use Copilot this time."),
    };
    return catalogue;
}

QString pickQuest(RandomSource &random)
{
    const QStringList &catalogue = quests();
    return catalogue.at(qsizetype(random.below(std::size_t(catalogue.size()))));
}

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Application</name>
    <message>
        <source>needs a graphical desktop: %1</source>
        <translation>a besoin d’un bureau graphique : %1</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d’écrire %1 : %2</translation>
    </message>
    <message>
        <source>Tolvane will start with your desktop session: %1</source>
        <translation>Tolvane démarrera désormais avec la session de bureau : %1</translation>
    </message>
    <message>
        <source>Tolvane was not set to start with your desktop session: no %1</source>
        <translation>Tolvane n’était pas réglé pour démarrer avec la session de bureau : pas de %1</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>impossible de supprimer %1 : %2</translation>
    </message>
    <message>
        <source>Tolvane will no longer start with your desktop session: removed %1</source>
        <translation>Tolvane ne démarrera plus avec la session de bureau : %1 supprimé</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown argument &apos;%1&apos;; try --help</source>
        <translation>argument inconnu « %1 » ; voir --help</translation>
    </message>
    <message>
        <source>Usage: tolvane [--help | --version | --autostart | --no-autostart]

Shows a small card on the desktop with one light-hearted quest at a time.

Pointer:
  green button                 another quest
  red button                   close the card
  press twice, hold and drag   move the card

Keys:
  Tab, Shift+Tab, arrows       move the focus between the buttons
  Space, Enter                 press the focused button
  F5, Ctrl+R                   another quest
  Ctrl+Q, Ctrl+W               close the card
  Alt+F7                       move the card with the arrow keys (X11)

Options:
  -h, --help                   show this help and exit
  -v, --version                show the version and exit
  --autostart                  start with your desktop session from now on: writes
                               org.tolvane.Tolvane.desktop into the autostart folder,
                               $XDG_CONFIG_HOME/autostart or ~/.config/autostart
                               (GNOME, KDE Plasma, Xfce, LXQt, MATE, Cinnamon; on
                               sway or i3, add &apos;exec tolvane&apos; to their configuration)
  --no-autostart               no longer start with the session: removes that entry

Environment:
  DISPLAY                      the X display to show the card on
  WAYLAND_DISPLAY              the Wayland display to use when no X display answers,
                               and on sway
  QT_QPA_PLATFORM              a Qt platform to use instead of tolvane&apos;s own choice
</source>
        <translation>Utilisation : tolvane [--help | --version | --autostart | --no-autostart]

Affiche sur le bureau une petite carte avec une quête légère à la fois.

Pointeur :
  bouton vert                        une autre quête
  bouton rouge                       fermer la carte
  double appui, maintenir, glisser   déplacer la carte

Touches :
  Tab, Maj+Tab, flèches              passer d’un bouton à l’autre
  Espace, Entrée                     appuyer sur le bouton actif
  F5, Ctrl+R                         une autre quête
  Ctrl+Q, Ctrl+W                     fermer la carte
  Alt+F7                             déplacer la carte avec les flèches (X11)

Options :
  -h, --help                         afficher cette aide et quitter
  -v, --version                      afficher la version et quitter
  --autostart                        démarrer désormais avec la session : écrit
                                     org.tolvane.Tolvane.desktop dans le dossier autostart,
                                     $XDG_CONFIG_HOME/autostart ou ~/.config/autostart
                                     (GNOME, KDE Plasma, Xfce, LXQt, MATE, Cinnamon ; sous
                                     sway ou i3, ajouter « exec tolvane » à leur configuration)
  --no-autostart                     ne plus démarrer avec la session : retire cette entrée

Environnement :
  DISPLAY                            l’écran X où afficher la carte
  WAYLAND_DISPLAY                    l’écran Wayland à utiliser si aucun écran X ne répond,
                                     et sous sway
  QT_QPA_PLATFORM                    une plateforme Qt à utiliser au lieu du choix de tolvane
</translation>
    </message>
    <message>
        <source>&apos;%1&apos; asks for more than one thing; try --help</source>
        <translation>« %1 » demande plus d’une chose ; voir --help</translation>
    </message>
</context>
<context>
    <name>PlatformChoice</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY n’est pas défini</translation>
    </message>
    <message>
        <source>cannot connect to the X display %1</source>
        <translation>impossible de se connecter à l’écran X %1</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>WAYLAND_DISPLAY n’est pas défini</translation>
    </message>
    <message>
        <source>no Wayland compositor answers at WAYLAND_DISPLAY %1</source>
        <translation>aucun compositeur Wayland ne répond à WAYLAND_DISPLAY %1</translation>
    </message>
    <message>
        <source>this Wayland session needs Qt&apos;s Wayland support: install qt6-wayland, or enable XWayland</source>
        <translation>cette session Wayland a besoin de la prise en charge Wayland de Qt : installez qt6-wayland, ou activez XWayland</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>ni DISPLAY ni WAYLAND_DISPLAY n’est défini</translation>
    </message>
</context>
<context>
    <name>QtWindowControl</name>
    <message>
        <source>initialise</source>
        <translation>initialisation</translation>
    </message>
    <message>
        <source>no screen is available</source>
        <translation>aucun écran n’est disponible</translation>
    </message>
    <message>
        <source>start drag</source>
        <translation>début du glisser</translation>
    </message>
    <message>
        <source>the window is not shown</source>
        <translation>la fenêtre n’est pas affichée</translation>
    </message>
    <message>
        <source>keyboard move</source>
        <translation>déplacement au clavier</translation>
    </message>
    <message>
        <source>close</source>
        <translation>fermeture</translation>
    </message>
    <message>
        <source>the window refused to close</source>
        <translation>la fenêtre a refusé de se fermer</translation>
    </message>
</context>
<context>
    <name>QuestCard</name>
    <message>
        <source>New quest</source>
        <translation>Nouvelle quête</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>Quests</name>
    <message>
        <source>Drink a glass of water!</source>
        <translation>Bois un verre d&apos;eau !</translation>
    </message>
    <message>
        <source>Call your mom ig, idk.</source>
        <translation>Appelle ta mère, genre.</translation>
    </message>
    <message>
        <source>Clean your screen, yes the physical one.</source>
        <translation>Nettoie ton écran. Oui, le vrai.</translation>
    </message>
    <message>
        <source>Walk around your neighbourhood for 10 mins!</source>
        <translation>Fais le tour du quartier pendant 10 min !</translation>
    </message>
    <message>
        <source>Listen to an Odile Vantree song.</source>
        <translation>Écoute une chanson d&apos;Odile Vantree.</translation>
    </message>
    <message>
        <source>Call your dad, dude.</source>
        <translation>Appelle ton père, mec.</translation>
    </message>
    <message>
        <source>Spin around in circles 5 times.</source>
        <translation>Tourne 5 fois sur toi-même.</translation>
    </message>
    <message>
        <source>Drink some hot chocolate.</source>
        <translation>Bois un chocolat chaud.</translation>
    </message>
    <message>
        <source>Order a pizza for your sibling.</source>
        <translation>Commande une pizza pour ton frère ou ta sœur.</translation>
    </message>
    <message>
        <source>Clean your work table.</source>
        <translation>Range ton bureau.</translation>
    </message>
    <message>
        <source>Delete that side project.</source>
        <translation>Supprime ce projet perso.</translation>
    </message>
    <message>
        <source>Bring Doughnuts into work.</source>
        <translation>Apporte des beignets au boulot.</translation>
    </message>
    <message>
        <source>Tweet about your favourite artist.</source>
        <translation>Tweete sur ton artiste préféré.</translation>
    </message>
    <message>
        <source>Watch a movie.</source>
        <translation>Regarde un film.</translation>
    </message>
    <message>
        <source>Tell your neighbour that he&apos;s funny</source>
        <translation>Dis à ton voisin qu&apos;il est drôle</translation>
    </message>
    <message>
        <source>Make an avocado masala dosa.</source>
        <translation>Prépare un dosa masala à l&apos;avocat.</translation>
    </message>
    <message>
        <source>Do a pushup.</source>
        <translation>Fais une pompe.</translation>
    </message>
    <message>
        <source>Water your houseplants. i know you forgot.</source>
        <translation>Arrose tes plantes. Je sais que tu as oublié.</translation>
    </message>
    <message>
        <source>Send that email.</source>
        <translation>Envoie ce mail.</translation>
    </message>
    <message>
        <source>Buy a raspberry pi.</source>
        <translation>Achète un Raspberry Pi.</translation>
    </message>
    <message>
        <source>Switch to linux.</source>
        <translation>Passe à Linux.</translation>
    </message>
    <message>
        <source>Buy Broccolli.</source>
        <translation>Achète du brocoli.</translation>
    </message>
    <message>
        <source>Host your friends for a FIFA tournament.</source>
        <translation>Invite tes potes pour un tournoi de FIFA.</translation>
    </message>
    <message>
        <source>Eat a litchee.</source>
        <translation>Mange un litchi.</translation>
    </message>
    <message>
        <source>Ask twitter to name your houseplants</source>
        <translation>Demande à Twitter de nommer tes plantes</translation>
    </message>
    <message>
        <source>Eat Nutella with a spoon ;)</source>
        <translation>Mange du Nutella à la cuillère ;)</translation>
    </message>
    <message>
        <source>Make a chickpea salad for dinner.</source>
        <translation>Prépare une salade de pois chiches pour le dîner.</translation>
    </message>
    <message>
        <source>Post a deepfried meme on your instagram story.</source>
        <translation>Poste un mème bien frit dans ta story Instagram.</translation>
    </message>
    <message>
        <source>Go to the zoo.</source>
        <translation>Va au zoo.</translation>
    </message>
    <message>
        <source>Start an e-Drama</source>
        <translation>Lance un drama en ligne</translation>
    </message>
    <message>
        <source>Drink a Diet Coke</source>
        <translation>Bois un Coca light</translation>
    </message>
    <message>
        <source>Watch Nascar and the Art of Revenge by Baron Quince on YouTube.</source>
        <translation>Regarde « Nascar and the Art of Revenge » de Baron Quince sur YouTube.</translation>
    </message>
    <message>
        <source>Read up on AVL trees.</source>
        <translation>Renseigne-toi sur les arbres AVL.</translation>
    </message>
    <message>
        <source>Make potato soup.</source>
        <translation>Fais une soupe de pommes de terre.</translation>
    </message>
    <message>
        <source>Buy a copy of minecraft and give to a rando on the internet</source>
        <translation>Achète Minecraft et offre-le à un inconnu sur Internet</translation>
    </message>
    <message>
        <source>Drink 7up.</source>
        <translation>Bois un 7up.</translation>
    </message>
    <message>
        <source>Find a cat and meow at it.</source>
        <translation>Trouve un chat et miaule-lui dessus.</translation>
    </message>
    <message>
        <source>Watch the Original Avengers</source>
        <translation>Regarde le premier Avengers</translation>
    </message>
    <message>
        <source>Adopt a goldfish call it Jerskin.</source>
        <translation>Adopte un poisson rouge et appelle-le Jerskin.</translation>
    </message>
    <message>
        <source>Watch a top 10 respect moments in football compilation.</source>
        <translation>Regarde un top 10 des plus beaux gestes de fair-play au foot.</translation>
    </message>
    <message>
        <source>Lock in for an hour.</source>
        <translation>Concentre-toi à fond pendant une heure.</translation>
    </message>
    <message>
        <source>Boil 2 eggs and eat them.</source>
        <translation>Fais cuire 2 œufs et mange-les.</translation>
    </message>
    <message>
        <source>Tell your coworker that &apos;Microsoft excel is my passion&apos;</source>
        <translation>Dis à ton collègue : « Microsoft Excel, c&apos;est ma passion »</translation>
    </message>
    <message>
        <source>watch Kestra Moll&apos;s Bye Sister!</source>
        <translation>Regarde « Bye Sister! » de Kestra Moll !</translation>
    </message>
    <message>
        <source>Touch grass.</source>
        <translation>Va toucher de l&apos;herbe.</translation>
    </message>
    <message>
        <source>Tell your girlfriend you love her.</source>
        <translation>Dis à ta copine que tu l&apos;aimes.</translation>
    </message>
    <message>
        <source>Learn to play the guitar, and make it your whole personality.</source>
        <translation>Apprends la guitare et fais-en toute ta personnalité.</translation>
    </message>
    <message>
        <source>Learn to use Neovim.</source>
        <translation>Apprends à utiliser Neovim.</translation>
    </message>
    <message>
        <source>Do today&apos;s wordle.</source>
        <translation>Fais le Wordle du jour.</translation>
    </message>
    <message>
        <source>Eat Kellogg&apos;s Chocos.</source>
        <translation>Mange des Chocos de Kellogg&apos;s.</translation>
    </message>
    <message>
        <source>Use Copilot this time.</source>
        <translation>Utilise Copilot cette fois.</translation>
    </message>
</context>
<context>
    <name>SvgPicture</name>
    <message>
        <source>cannot use the picture %1</source>
        <translation>impossible d’utiliser l’image %1</translation>
    </message>
</context>
<context>
    <name>Typeface</name>
    <message>
        <source>not a font the toolkit can read</source>
        <translation>pas une police que la boîte à outils sait lire</translation>
    </message>
    <message>
        <source>could not load the %1 typeface from %2 - %3 - using the default face</source>
        <translation>impossible de charger la police %1 depuis %2 - %3 - la police par défaut est utilisée</translation>
    </message>
</context>
<context>
    <name>UnhandledError</name>
    <message>
        <source>unhandled error: %1</source>
        <translation>erreur non gérée : %1</translation>
    </message>
    <message>
        <source>unhandled error of unknown type</source>
        <translation>erreur non gérée de type inconnu</translation>
    </message>
</context>
<context>
    <name>WindowControl</name>
    <message>
        <source>window request %1 failed: %2</source>
        <translation>échec de la demande de fenêtre %1 : %2</translation>
    </message>
</context>
<context>
    <name>WindowManagerControl</name>
    <message>
        <source>keyboard move</source>
        <translation>déplacement au clavier</translation>
    </message>
    <message>
        <source>the window manager cannot move windows from the keyboard</source>
        <translation>le gestionnaire de fenêtres ne sait pas déplacer les fenêtres au clavier</translation>
    </message>
</context>
</TS>

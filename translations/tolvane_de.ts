<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Application</name>
    <message>
        <source>needs a graphical desktop: %1</source>
        <translation>braucht eine grafische Arbeitsumgebung: %1</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Tolvane will start with your desktop session: %1</source>
        <translation>Tolvane startet ab jetzt mit der Sitzung: %1</translation>
    </message>
    <message>
        <source>Tolvane was not set to start with your desktop session: no %1</source>
        <translation>Tolvane war nicht für den Start mit der Sitzung eingerichtet: kein %1</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>%1 kann nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>Tolvane will no longer start with your desktop session: removed %1</source>
        <translation>Tolvane startet nicht mehr mit der Sitzung: %1 entfernt</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown argument &apos;%1&apos;; try --help</source>
        <translation>unbekanntes Argument „%1“; siehe --help</translation>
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
        <translation>Aufruf: tolvane [--help | --version | --autostart | --no-autostart]

Zeigt eine kleine Karte auf dem Schreibtisch, mit je einer lockeren Aufgabe.

Zeiger:
  grüner Knopf                      eine andere Aufgabe
  roter Knopf                       die Karte schließen
  zweimal drücken, halten, ziehen   die Karte verschieben

Tasten:
  Tab, Umschalt+Tab, Pfeile         den Fokus zwischen den Knöpfen bewegen
  Leertaste, Eingabe                den Knopf mit dem Fokus drücken
  F5, Strg+R                        eine andere Aufgabe
  Strg+Q, Strg+W                    die Karte schließen
  Alt+F7                            die Karte per Pfeiltasten verschieben (X11)

Optionen:
  -h, --help                        diese Hilfe zeigen und beenden
  -v, --version                     die Version zeigen und beenden
  --autostart                       ab jetzt mit der Sitzung starten: schreibt
                                    org.tolvane.Tolvane.desktop in den Autostart-Ordner,
                                    $XDG_CONFIG_HOME/autostart oder ~/.config/autostart
                                    (GNOME, KDE Plasma, Xfce, LXQt, MATE, Cinnamon; unter
                                    sway oder i3 „exec tolvane“ in deren Konfiguration)
  --no-autostart                    nicht mehr mit der Sitzung starten: entfernt den Eintrag

Umgebung:
  DISPLAY                           die X-Anzeige, auf der die Karte erscheint
  WAYLAND_DISPLAY                   die Wayland-Anzeige, wenn keine X-Anzeige antwortet,
                                    und unter sway
  QT_QPA_PLATFORM                   eine Qt-Plattform statt der von tolvane gewählten
</translation>
    </message>
    <message>
        <source>&apos;%1&apos; asks for more than one thing; try --help</source>
        <translation>„%1“ verlangt mehr als eines; siehe --help</translation>
    </message>
</context>
<context>
    <name>PlatformChoice</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY ist nicht gesetzt</translation>
    </message>
    <message>
        <source>cannot connect to the X display %1</source>
        <translation>keine Verbindung zur X-Anzeige %1</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>WAYLAND_DISPLAY ist nicht gesetzt</translation>
    </message>
    <message>
        <source>no Wayland compositor answers at WAYLAND_DISPLAY %1</source>
        <translation>unter WAYLAND_DISPLAY %1 antwortet kein Wayland-Compositor</translation>
    </message>
    <message>
        <source>this Wayland session needs Qt&apos;s Wayland support: install qt6-wayland, or enable XWayland</source>
        <translation>diese Wayland-Sitzung braucht Qts Wayland-Unterstützung: qt6-wayland installieren oder XWayland einschalten</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt</translation>
    </message>
</context>
<context>
    <name>QtWindowControl</name>
    <message>
        <source>initialise</source>
        <translation>Einrichten</translation>
    </message>
    <message>
        <source>no screen is available</source>
        <translation>kein Bildschirm verfügbar</translation>
    </message>
    <message>
        <source>start drag</source>
        <translation>Ziehen beginnen</translation>
    </message>
    <message>
        <source>the window is not shown</source>
        <translation>das Fenster wird nicht angezeigt</translation>
    </message>
    <message>
        <source>keyboard move</source>
        <translation>Verschieben per Tastatur</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>the window refused to close</source>
        <translation>das Fenster hat das Schließen abgelehnt</translation>
    </message>
</context>
<context>
    <name>QuestCard</name>
    <message>
        <source>New quest</source>
        <translation>Neue Aufgabe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>Quests</name>
    <message>
        <source>Drink a glass of water!</source>
        <translation>Trink ein Glas Wasser!</translation>
    </message>
    <message>
        <source>Call your mom ig, idk.</source>
        <translation>Ruf deine Mama an, oder so.</translation>
    </message>
    <message>
        <source>Clean your screen, yes the physical one.</source>
        <translation>Putz deinen Bildschirm. Ja, den echten.</translation>
    </message>
    <message>
        <source>Walk around your neighbourhood for 10 mins!</source>
        <translation>Dreh 10 Minuten eine Runde ums Viertel!</translation>
    </message>
    <message>
        <source>Listen to an Odile Vantree song.</source>
        <translation>Hör ein Lied von Odile Vantree.</translation>
    </message>
    <message>
        <source>Call your dad, dude.</source>
        <translation>Ruf deinen Papa an, Alter.</translation>
    </message>
    <message>
        <source>Spin around in circles 5 times.</source>
        <translation>Dreh dich 5-mal im Kreis.</translation>
    </message>
    <message>
        <source>Drink some hot chocolate.</source>
        <translation>Trink eine heiße Schokolade.</translation>
    </message>
    <message>
        <source>Order a pizza for your sibling.</source>
        <translation>Bestell eine Pizza für deine Geschwister.</translation>
    </message>
    <message>
        <source>Clean your work table.</source>
        <translation>Räum deinen Schreibtisch auf.</translation>
    </message>
    <message>
        <source>Delete that side project.</source>
        <translation>Lösch endlich dieses Nebenprojekt.</translation>
    </message>
    <message>
        <source>Bring Doughnuts into work.</source>
        <translation>Bring Donuts mit zur Arbeit.</translation>
    </message>
    <message>
        <source>Tweet about your favourite artist.</source>
        <translation>Tweete über deine Lieblingskünstlerin.</translation>
    </message>
    <message>
        <source>Watch a movie.</source>
        <translation>Schau einen Film.</translation>
    </message>
    <message>
        <source>Tell your neighbour that he&apos;s funny</source>
        <translation>Sag deinem Nachbarn, dass er witzig ist</translation>
    </message>
    <message>
        <source>Make an avocado masala dosa.</source>
        <translation>Mach ein Avocado-Masala-Dosa.</translation>
    </message>
    <message>
        <source>Do a pushup.</source>
        <translation>Mach einen Liegestütz.</translation>
    </message>
    <message>
        <source>Water your houseplants. i know you forgot.</source>
        <translation>Gieß deine Pflanzen. Ich weiß, du hast es vergessen.</translation>
    </message>
    <message>
        <source>Send that email.</source>
        <translation>Schick endlich diese Mail.</translation>
    </message>
    <message>
        <source>Buy a raspberry pi.</source>
        <translation>Kauf dir einen Raspberry Pi.</translation>
    </message>
    <message>
        <source>Switch to linux.</source>
        <translation>Steig auf Linux um.</translation>
    </message>
    <message>
        <source>Buy Broccolli.</source>
        <translation>Kauf Brokkoli.</translation>
    </message>
    <message>
        <source>Host your friends for a FIFA tournament.</source>
        <translation>Lad deine Freunde zum FIFA-Turnier ein.</translation>
    </message>
    <message>
        <source>Eat a litchee.</source>
        <translation>Iss eine Litschi.</translation>
    </message>
    <message>
        <source>Ask twitter to name your houseplants</source>
        <translation>Lass Twitter deine Pflanzen taufen</translation>
    </message>
    <message>
        <source>Eat Nutella with a spoon ;)</source>
        <translation>Iss Nutella mit dem Löffel ;)</translation>
    </message>
    <message>
        <source>Make a chickpea salad for dinner.</source>
        <translation>Mach zum Abendessen einen Kichererbsensalat.</translation>
    </message>
    <message>
        <source>Post a deepfried meme on your instagram story.</source>
        <translation>Poste ein total verrauschtes Meme in deine Instagram-Story.</translation>
    </message>
    <message>
        <source>Go to the zoo.</source>
        <translation>Geh in den Zoo.</translation>
    </message>
    <message>
        <source>Start an e-Drama</source>
        <translation>Zettel ein Online-Drama an</translation>
    </message>
    <message>
        <source>Drink a Diet Coke</source>
        <translation>Trink eine Cola light</translation>
    </message>
    <message>
        <source>Watch Nascar and the Art of Revenge by Baron Quince on YouTube.</source>
        <translation>Schau „Nascar and the Art of Revenge“ von Baron Quince auf YouTube.</translation>
    </message>
    <message>
        <source>Read up on AVL trees.</source>
        <translation>Lies dich in AVL-Bäume ein.</translation>
    </message>
    <message>
        <source>Make potato soup.</source>
        <translation>Koch Kartoffelsuppe.</translation>
    </message>
    <message>
        <source>Buy a copy of minecraft and give to a rando on the internet</source>
        <translation>Kauf Minecraft und schenk es einem Fremden im Internet</translation>
    </message>
    <message>
        <source>Drink 7up.</source>
        <translation>Trink eine 7up.</translation>
    </message>
    <message>
        <source>Find a cat and meow at it.</source>
        <translation>Such dir eine Katze und miau sie an.</translation>
    </message>
    <message>
        <source>Watch the Original Avengers</source>
        <translation>Schau die ersten Avengers</translation>
    </message>
    <message>
        <source>Adopt a goldfish call it Jerskin.</source>
        <translation>Adoptier einen Goldfisch und nenn ihn Jerskin.</translation>
    </message>
    <message>
        <source>Watch a top 10 respect moments in football compilation.</source>
        <translation>Schau ein Video mit den 10 fairsten Momenten im Fußball.</translation>
    </message>
    <message>
        <source>Lock in for an hour.</source>
        <translation>Konzentrier dich eine Stunde lang voll.</translation>
    </message>
    <message>
        <source>Boil 2 eggs and eat them.</source>
        <translation>Koch 2 Eier und iss sie.</translation>
    </message>
    <message>
        <source>Tell your coworker that &apos;Microsoft excel is my passion&apos;</source>
        <translation>Sag deiner Kollegin: „Microsoft Excel ist meine Leidenschaft“</translation>
    </message>
    <message>
        <source>watch Kestra Moll&apos;s Bye Sister!</source>
        <translation>Schau „Bye Sister!“ von Kestra Moll!</translation>
    </message>
    <message>
        <source>Touch grass.</source>
        <translation>Geh mal raus ins Grüne.</translation>
    </message>
    <message>
        <source>Tell your girlfriend you love her.</source>
        <translation>Sag deiner Freundin, dass du sie liebst.</translation>
    </message>
    <message>
        <source>Learn to play the guitar, and make it your whole personality.</source>
        <translation>Lerne Gitarre und mach sie zu deiner ganzen Persönlichkeit.</translation>
    </message>
    <message>
        <source>Learn to use Neovim.</source>
        <translation>Lern, mit Neovim umzugehen.</translation>
    </message>
    <message>
        <source>Do today&apos;s wordle.</source>
        <translation>Lös das heutige Wordle.</translation>
    </message>
    <message>
        <source>Eat Kellogg&apos;s Chocos.</source>
        <translation>Iss Kellogg&apos;s Chocos.</translation>
    </message>
    <message>
        <source>Use Copilot this time.</source>
        <translation>Nimm diesmal Copilot.</translation>
    </message>
</context>
<context>
    <name>SvgPicture</name>
    <message>
        <source>cannot use the picture %1</source>
        <translation>das Bild %1 ist nicht verwendbar</translation>
    </message>
</context>
<context>
    <name>Typeface</name>
    <message>
        <source>not a font the toolkit can read</source>
        <translation>keine Schrift, die das Toolkit lesen kann</translation>
    </message>
    <message>
        <source>could not load the %1 typeface from %2 - %3 - using the default face</source>
        <translation>die Schrift %1 ließ sich nicht aus %2 laden - %3 - die Standardschrift wird verwendet</translation>
    </message>
</context>
<context>
    <name>UnhandledError</name>
    <message>
        <source>unhandled error: %1</source>
        <translation>unbehandelter Fehler: %1</translation>
    </message>
    <message>
        <source>unhandled error of unknown type</source>
        <translation>unbehandelter Fehler unbekannter Art</translation>
    </message>
</context>
<context>
    <name>WindowControl</name>
    <message>
        <source>window request %1 failed: %2</source>
        <translation>Fensteranfrage %1 fehlgeschlagen: %2</translation>
    </message>
</context>
<context>
    <name>WindowManagerControl</name>
    <message>
        <source>keyboard move</source>
        <translation>Verschieben per Tastatur</translation>
    </message>
    <message>
        <source>the window manager cannot move windows from the keyboard</source>
        <translation>die Fensterverwaltung kann Fenster nicht per Tastatur verschieben</translation>
    </message>
</context>
</TS>

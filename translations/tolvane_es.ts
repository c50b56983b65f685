<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Application</name>
    <message>
        <source>needs a graphical desktop: %1</source>
        <translation>necesita un escritorio gráfico: %1</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Tolvane will start with your desktop session: %1</source>
        <translation>Tolvane se iniciará con la sesión de escritorio: %1</translation>
    </message>
    <message>
        <source>Tolvane was not set to start with your desktop session: no %1</source>
        <translation>Tolvane no estaba configurado para iniciarse con la sesión de escritorio: no hay %1</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>no se puede quitar %1: %2</translation>
    </message>
    <message>
        <source>Tolvane will no longer start with your desktop session: removed %1</source>
        <translation>Tolvane ya no se iniciará con la sesión de escritorio: se quitó %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown argument &apos;%1&apos;; try --help</source>
        <translation>argumento desconocido «%1»; pruebe --help</translation>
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
        <translation>Uso: tolvane [--help | --version | --autostart | --no-autostart]

Muestra en el escritorio una pequeña tarjeta con una misión desenfadada cada vez.

Puntero:
  botón verde                            otra misión
  botón rojo                             cerrar la tarjeta
  doble pulsación, mantener, arrastrar   mover la tarjeta

Teclas:
  Tab, Mayús+Tab, flechas                mover el foco entre los botones
  Espacio, Intro                         pulsar el botón con el foco
  F5, Ctrl+R                             otra misión
  Ctrl+Q, Ctrl+W                         cerrar la tarjeta
  Alt+F7                                 mover la tarjeta con las flechas (X11)

Opciones:
  -h, --help                             mostrar esta ayuda y salir
  -v, --version                          mostrar la versión y salir
  --autostart                            iniciarse desde ahora con la sesión: escribe
                                         org.tolvane.Tolvane.desktop en la carpeta autostart,
                                         $XDG_CONFIG_HOME/autostart o ~/.config/autostart
                                         (GNOME, KDE Plasma, Xfce, LXQt, MATE, Cinnamon; en
                                         sway o i3, añada «exec tolvane» a su configuración)
  --no-autostart                         dejar de iniciarse con la sesión: quita esa entrada

Entorno:
  DISPLAY                                la pantalla X donde mostrar la tarjeta
  WAYLAND_DISPLAY                        la pantalla Wayland a usar si no responde ninguna pantalla X,
                                         y en sway
  QT_QPA_PLATFORM                        una plataforma Qt a usar en lugar de la que elige tolvane
</translation>
    </message>
    <message>
        <source>&apos;%1&apos; asks for more than one thing; try --help</source>
        <translation>«%1» pide más de una cosa; pruebe --help</translation>
    </message>
</context>
<context>
    <name>PlatformChoice</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY no está definida</translation>
    </message>
    <message>
        <source>cannot connect to the X display %1</source>
        <translation>no se puede conectar a la pantalla X %1</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>WAYLAND_DISPLAY no está definida</translation>
    </message>
    <message>
        <source>no Wayland compositor answers at WAYLAND_DISPLAY %1</source>
        <translation>ningún compositor Wayland responde en WAYLAND_DISPLAY %1</translation>
    </message>
    <message>
        <source>this Wayland session needs Qt&apos;s Wayland support: install qt6-wayland, or enable XWayland</source>
        <translation>esta sesión Wayland necesita la compatibilidad Wayland de Qt: instale qt6-wayland o active XWayland</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>no está definida ni DISPLAY ni WAYLAND_DISPLAY</translation>
    </message>
</context>
<context>
    <name>QtWindowControl</name>
    <message>
        <source>initialise</source>
        <translation>inicializar</translation>
    </message>
    <message>
        <source>no screen is available</source>
        <translation>no hay ninguna pantalla disponible</translation>
    </message>
    <message>
        <source>start drag</source>
        <translation>empezar a arrastrar</translation>
    </message>
    <message>
        <source>the window is not shown</source>
        <translation>la ventana no se muestra</translation>
    </message>
    <message>
        <source>keyboard move</source>
        <translation>mover con el teclado</translation>
    </message>
    <message>
        <source>close</source>
        <translation>cerrar</translation>
    </message>
    <message>
        <source>the window refused to close</source>
        <translation>la ventana se negó a cerrarse</translation>
    </message>
</context>
<context>
    <name>QuestCard</name>
    <message>
        <source>New quest</source>
        <translation>Nueva misión</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>Quests</name>
    <message>
        <source>Drink a glass of water!</source>
        <translation>¡Bébete un vaso de agua!</translation>
    </message>
    <message>
        <source>Call your mom ig, idk.</source>
        <translation>Llama a tu madre, o algo así.</translation>
    </message>
    <message>
        <source>Clean your screen, yes the physical one.</source>
        <translation>Limpia tu pantalla. Sí, la de verdad.</translation>
    </message>
    <message>
        <source>Walk around your neighbourhood for 10 mins!</source>
        <translation>¡Da una vuelta de 10 minutos por el barrio!</translation>
    </message>
    <message>
        <source>Listen to an Odile Vantree song.</source>
        <translation>Escucha una canción de Odile Vantree.</translation>
    </message>
    <message>
        <source>Call your dad, dude.</source>
        <translation>Llama a tu padre, tío.</translation>
    </message>
    <message>
        <source>Spin around in circles 5 times.</source>
        <translation>Da 5 vueltas sobre ti mismo.</translation>
    </message>
    <message>
        <source>Drink some hot chocolate.</source>
        <translation>Tómate un chocolate caliente.</translation>
    </message>
    <message>
        <source>Order a pizza for your sibling.</source>
        <translation>Pide una pizza para tu hermano o hermana.</translation>
    </message>
    <message>
        <source>Clean your work table.</source>
        <translation>Ordena tu mesa de trabajo.</translation>
    </message>
    <message>
        <source>Delete that side project.</source>
        <translation>Borra ese proyecto paralelo.</translation>
    </message>
    <message>
        <source>Bring Doughnuts into work.</source>
        <translation>Lleva donuts al trabajo.</translation>
    </message>
    <message>
        <source>Tweet about your favourite artist.</source>
        <translation>Tuitea sobre tu artista favorito.</translation>
    </message>
    <message>
        <source>Watch a movie.</source>
        <translation>Mira una película.</translation>
    </message>
    <message>
        <source>Tell your neighbour that he&apos;s funny</source>
        <translation>Dile a tu vecino que es gracioso</translation>
    </message>
    <message>
        <source>Make an avocado masala dosa.</source>
        <translation>Prepara una dosa masala de aguacate.</translation>
    </message>
    <message>
        <source>Do a pushup.</source>
        <translation>Haz una flexión.</translation>
    </message>
    <message>
        <source>Water your houseplants. i know you forgot.</source>
        <translation>Riega tus plantas. Sé que se te olvidó.</translation>
    </message>
    <message>
        <source>Send that email.</source>
        <translation>Manda ese correo.</translation>
    </message>
    <message>
        <source>Buy a raspberry pi.</source>
        <translation>Cómprate una Raspberry Pi.</translation>
    </message>
    <message>
        <source>Switch to linux.</source>
        <translation>Pásate a Linux.</translation>
    </message>
    <message>
        <source>Buy Broccolli.</source>
        <translation>Compra brócoli.</translation>
    </message>
    <message>
        <source>Host your friends for a FIFA tournament.</source>
        <translation>Invita a tus amigos a un torneo de FIFA.</translation>
    </message>
    <message>
        <source>Eat a litchee.</source>
        <translation>Cómete un lichi.</translation>
    </message>
    <message>
        <source>Ask twitter to name your houseplants</source>
        <translation>Pide a Twitter que bautice tus plantas</translation>
    </message>
    <message>
        <source>Eat Nutella with a spoon ;)</source>
        <translation>Come Nutella a cucharadas ;)</translation>
    </message>
    <message>
        <source>Make a chickpea salad for dinner.</source>
        <translation>Haz una ensalada de garbanzos para cenar.</translation>
    </message>
    <message>
        <source>Post a deepfried meme on your instagram story.</source>
        <translation>Sube un meme bien frito a tu historia de Instagram.</translation>
    </message>
    <message>
        <source>Go to the zoo.</source>
        <translation>Ve al zoo.</translation>
    </message>
    <message>
        <source>Start an e-Drama</source>
        <translation>Monta un drama en internet</translation>
    </message>
    <message>
        <source>Drink a Diet Coke</source>
        <translation>Tómate una Coca-Cola light</translation>
    </message>
    <message>
        <source>Watch Nascar and the Art of Revenge by Baron Quince on YouTube.</source>
        <translation>Mira «Nascar and the Art of Revenge» de Baron Quince en YouTube.</translation>
    </message>
    <message>
        <source>Read up on AVL trees.</source>
        <translation>Infórmate sobre los árboles AVL.</translation>
    </message>
    <message>
        <source>Make potato soup.</source>
        <translation>Haz sopa de patatas.</translation>
    </message>
    <message>
        <source>Buy a copy of minecraft and give to a rando on the internet</source>
        <translation>Compra Minecraft y regálaselo a un desconocido de internet</translation>
    </message>
    <message>
        <source>Drink 7up.</source>
        <translation>Tómate un 7up.</translation>
    </message>
    <message>
        <source>Find a cat and meow at it.</source>
        <translation>Busca un gato y maúllale.</translation>
    </message>
    <message>
        <source>Watch the Original Avengers</source>
        <translation>Mira los primeros Vengadores</translation>
    </message>
    <message>
        <source>Adopt a goldfish call it Jerskin.</source>
        <translation>Adopta un pez de colores y llámalo Jerskin.</translation>
    </message>
    <message>
        <source>Watch a top 10 respect moments in football compilation.</source>
        <translation>Mira un top 10 de momentos de respeto en el fútbol.</translation>
    </message>
    <message>
        <source>Lock in for an hour.</source>
        <translation>Concéntrate a tope durante una hora.</translation>
    </message>
    <message>
        <source>Boil 2 eggs and eat them.</source>
        <translation>Cuece 2 huevos y cómetelos.</translation>
    </message>
    <message>
        <source>Tell your coworker that &apos;Microsoft excel is my passion&apos;</source>
        <translation>Dile a tu compañero: «Microsoft Excel es mi pasión»</translation>
    </message>
    <message>
        <source>watch Kestra Moll&apos;s Bye Sister!</source>
        <translation>¡Mira «Bye Sister!» de Kestra Moll!</translation>
    </message>
    <message>
        <source>Touch grass.</source>
        <translation>Sal a tocar césped.</translation>
    </message>
    <message>
        <source>Tell your girlfriend you love her.</source>
        <translation>Dile a tu novia que la quieres.</translation>
    </message>
    <message>
        <source>Learn to play the guitar, and make it your whole personality.</source>
        <translation>Aprende a tocar la guitarra y conviértela en toda tu personalidad.</translation>
    </message>
    <message>
        <source>Learn to use Neovim.</source>
        <translation>Aprende a usar Neovim.</translation>
    </message>
    <message>
        <source>Do today&apos;s wordle.</source>
        <translation>Haz el Wordle de hoy.</translation>
    </message>
    <message>
        <source>Eat Kellogg&apos;s Chocos.</source>
        <translation>Cómete unos Chocos de Kellogg&apos;s.</translation>
    </message>
    <message>
        <source>Use Copilot this time.</source>
        <translation>Usa Copilot esta vez.</translation>
    </message>
</context>
<context>
    <name>SvgPicture</name>
    <message>
        <source>cannot use the picture %1</source>
        <translation>no se puede usar la imagen %1</translation>
    </message>
</context>
<context>
    <name>Typeface</name>
    <message>
        <source>not a font the toolkit can read</source>
        <translation>no es una fuente que el toolkit sepa leer</translation>
    </message>
    <message>
        <source>could not load the %1 typeface from %2 - %3 - using the default face</source>
        <translation>no se pudo cargar la fuente %1 desde %2 - %3 - se usa la fuente predeterminada</translation>
    </message>
</context>
<context>
    <name>UnhandledError</name>
    <message>
        <source>unhandled error: %1</source>
        <translation>error no controlado: %1</translation>
    </message>
    <message>
        <source>unhandled error of unknown type</source>
        <translation>error no controlado de tipo desconocido</translation>
    </message>
</context>
<context>
    <name>WindowControl</name>
    <message>
        <source>window request %1 failed: %2</source>
        <translation>falló la petición de ventana %1: %2</translation>
    </message>
</context>
<context>
    <name>WindowManagerControl</name>
    <message>
        <source>keyboard move</source>
        <translation>mover con el teclado</translation>
    </message>
    <message>
        <source>the window manager cannot move windows from the keyboard</source>
        <translation>el gestor de ventanas no puede mover ventanas con el teclado</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AnimationExport</name>
    <message>
        <location filename="../ui/inspector/AnimationExport.cpp" line="+20"/>
        <source>Export animation</source>
        <translation>Animation exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GIF animations (*.gif)</source>
        <translation>GIF-Animationen (*.gif)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Writing %1…</source>
        <translation>%1 wird geschrieben…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The export was cancelled: no file was written.</source>
        <translation>Der Export wurde abgebrochen: Es wurde keine Datei geschrieben.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The animation could not be written: %1</source>
        <translation>Die Animation konnte nicht geschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>BackgroundSearch</name>
    <message>
        <location filename="../ui/inspector/BackgroundSearch.cpp" line="+36"/>
        <source>The maze has too many cells to search.</source>
        <translation>Das Labyrinth hat zu viele Felder für eine Suche.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is not enough memory for this search.</source>
        <translation>Für diese Suche reicht der Speicher nicht.</translation>
    </message>
</context>
<context>
    <name>ExampleDialog</name>
    <message>
        <location filename="../resources/ExampleDialog.ui" line="+6"/>
        <source>Example</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow/ExampleDialog.cpp" line="+23"/>
        <source>“%1” (%2): ticked</source>
        <translation>„%1“ (%2): angekreuzt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>“%1” (%2): not ticked</source>
        <translation>„%1“ (%2): nicht angekreuzt</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Use the start and destination in the search &amp;inspector</source>
        <translation>Start und Ziel im Such&amp;inspektor verwenden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Compare heuristics on them</source>
        <translation>Heuristiken damit &amp;vergleichen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Race searches on them</source>
        <translation>&amp;Wettrennen der Suchen damit starten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set these &amp;program settings</source>
        <translation>Diese &amp;Programmeinstellungen setzen</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Example: %1</source>
        <translation>Beispiel: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Start %1, destination %2, counted from the top left (0, 0). Search: %3.</source>
        <translation>Start %1, Ziel %2, gezählt von oben links (0, 0). Suche: %3.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The main window searches only depth-first in the search region: to see this example&apos;s search, use the buttons below.</source>
        <translation>Das Hauptfenster sucht nur mit der Tiefensuche im Suchbereich: Um die Suche dieses Beispiels zu sehen, nutze die Schaltflächen unten.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>To follow it in the main window, click the start, then the destination, with these settings in Options &gt; Program settings:</source>
        <translation>Um es im Hauptfenster nachzuvollziehen, klicke auf den Start und dann auf das Ziel, mit diesen Einstellungen unter Optionen &gt; Programmeinstellungen:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>distance ordering</source>
        <translation>Abstandsordnung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>loop elimination</source>
        <translation>Schleifenentfernung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>They are set so now.</source>
        <translation>So sind sie jetzt eingestellt.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>They are set otherwise now.</source>
        <translation>Jetzt sind sie anders eingestellt.</translation>
    </message>
</context>
<context>
    <name>ExampleTexts</name>
    <message>
        <location filename="../build/i18n/ExampleTexts.cpp" line="+2"/>
        <source>Snaking or straight</source>
        <translation>Schlangenlinie oder geradeaus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The destination is 3 cells below the start on an empty map. With the distance ordering and the loop elimination off, the depth-first search tries left, up, right and down in that order and snakes 83 steps along the rows. Turn the distance ordering on and it goes straight down in 3 steps; turn the loop elimination alone on and it cuts the snake back to 3.</source>
        <translation>Das Ziel liegt 3 Felder unter dem Start auf einer leeren Karte. Sind Abstandsordnung und Schleifenentfernung aus, versucht die Tiefensuche links, oben, rechts und unten in dieser Reihenfolge und schlängelt sich in 83 Schritten durch die Zeilen. Schalte die Abstandsordnung ein, und sie geht in 3 Schritten gerade nach unten; schalte nur die Schleifenentfernung ein, und sie kürzt die Schlangenlinie wieder auf 3.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A pocket in the way</source>
        <translation>Eine Tasche im Weg</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The pocket opens toward the start, and the destination lies behind its back wall. Greedy best-first runs straight in, fills the pocket and comes out with a 38-step path where 26 would do; the depth-first search with the distance ordering walks in too and wanders 44 steps before the loop elimination cuts its path to 26. A* looks at 114 cells to be sure of a shortest path, greedy best-first at 67.</source>
        <translation>Die Tasche öffnet sich zum Start hin, und das Ziel liegt hinter ihrer Rückwand. Die gierige Bestensuche läuft geradewegs hinein, füllt die Tasche und kommt mit einem Weg von 38 Schritten heraus, wo 26 genügen würden; die Tiefensuche mit Abstandsordnung läuft auch hinein und irrt 44 Schritte umher, bevor die Schleifenentfernung ihren Weg auf 26 kürzt. A* sieht sich 114 Felder an, um sicher einen kürzesten Weg zu finden, die gierige Bestensuche nur 67.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The loop elimination at work</source>
        <translation>Die Schleifenentfernung bei der Arbeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A field of rubble (Generate maze: random walls, 20 % density, seed 1274). The depth-first search with the distance ordering finds a path of 69 steps that keeps doubling back; the loop elimination cuts it to 35, about half, close to the shortest 33. Step through the end of the search to watch each pass cut its loops.</source>
        <translation>Ein Trümmerfeld (Labyrinth erzeugen: zufällige Wände, 20 % Dichte, Startwert 1274). Die Tiefensuche mit Abstandsordnung findet einen Weg von 69 Schritten, der immer wieder zurückläuft; die Schleifenentfernung kürzt ihn auf 35, etwa die Hälfte, nahe am kürzesten Weg mit 33. Geh Schritt für Schritt durch das Ende der Suche und sieh zu, wie jeder Durchgang seine Schleifen herausschneidet.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No way in</source>
        <translation>Kein Weg hinein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The destination stands in a room without a door. The depth-first, breadth-first, A* and greedy best-first searches look at all 240 cells they can reach before they may say that there is no path; the bidirectional search knows after 49, when the destination&apos;s side runs out of cells, and the wall follower gives up after 67 moves, walking in a circle. Iterative deepening tries every depth again and again: 1,439,646 cells.</source>
        <translation>Das Ziel steht in einem Raum ohne Tür. Die Tiefensuche, die Breitensuche, A* und die gierige Bestensuche sehen sich alle 240 Felder an, die sie erreichen können, bevor sie sagen dürfen, dass es keinen Weg gibt; die bidirektionale Suche weiß es schon nach 49, wenn der Zielseite die Felder ausgehen, und der Wandfolger gibt nach 67 Zügen auf, weil er im Kreis läuft. Die iterative Tiefensuche probiert jede Tiefe wieder und wieder: 1.439.646 Felder.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Round and round the island</source>
        <translation>Immer rund um die Insel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The wall follower starts with its left hand on the island and walks round it: after 26 moves it stands where it began, facing the same way, and gives up. A hand on walls that do not lead to the destination never gets there; every other search finds the 17-step path.</source>
        <translation>Der Wandfolger beginnt mit der linken Hand an der Insel und läuft um sie herum: Nach 26 Zügen steht er wieder dort, wo er angefangen hat, mit Blick in dieselbe Richtung, und gibt auf. Eine Hand an Wänden, die nicht zum Ziel führen, kommt nie dort an; jede andere Suche findet den Weg mit 17 Schritten.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beyond the search region</source>
        <translation>Jenseits des Suchbereichs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A maze of 61 x 41 cells (Generate maze: recursive backtracker, 10 % openings, seed 1) whose destination lies far outside the search region: there, no search can reach it. Search the whole maze: breadth-first finds the shortest path, 152 steps, after 1358 cells, while greedy best-first looks at only 304 cells and walks 172 steps.</source>
        <translation>Ein Labyrinth aus 61 x 41 Feldern (Labyrinth erzeugen: rekursives Backtracking, 10 % Öffnungen, Startwert 1), dessen Ziel weit außerhalb des Suchbereichs liegt: Innerhalb des Suchbereichs kann keine Suche es erreichen. Sucht man im ganzen Labyrinth, findet die Breitensuche den kürzesten Weg, 152 Schritte, nach 1358 Feldern, während die gierige Bestensuche sich nur 304 Felder ansieht und 172 Schritte läuft.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A* aims, breadth-first floods</source>
        <translation>A* zielt, die Breitensuche flutet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A hall of pillars, with the destination straight across from the start. A* steps round the pillars toward the destination and takes 23 cells from its open set; breadth-first spreads in every direction and takes 243, more than ten times as many, for the same 22-step path.</source>
        <translation>Eine Halle voller Säulen, das Ziel genau gegenüber dem Start. A* geht um die Säulen herum auf das Ziel zu und nimmt 23 Felder aus seiner offenen Liste; die Breitensuche breitet sich in alle Richtungen aus und nimmt 243, mehr als zehnmal so viele, für denselben Weg von 22 Schritten.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The first way is not the shortest</source>
        <translation>Der erste Weg ist nicht der kürzeste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A maze with loops (Generate maze: recursive backtracker, 15 % openings, seed 196). The depth-first search keeps to the first way that leads on: its path is 100 steps long where the shortest is 36, and its loops are too large for the loop elimination to cut. Compare breadth-first and A*.</source>
        <translation>Ein Labyrinth mit Schleifen (Labyrinth erzeugen: rekursives Backtracking, 15 % Öffnungen, Startwert 196). Die Tiefensuche bleibt auf dem ersten Weg, der weiterführt: Ihr Weg ist 100 Schritte lang, wo der kürzeste 36 hat, und ihre Schleifen sind zu groß, als dass die Schleifenentfernung sie herausschneiden könnte. Vergleiche die Breitensuche und A*.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A hand on the wall</source>
        <translation>Eine Hand an der Wand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A maze made by recursive division (Generate maze: 21 x 14 cells, no openings, seed 4): straight walls with one gap each. It has no loops, so a hand kept on the left wall always arrives, remembering nothing: the wall follower walks 232 moves, into every dead end on its left, for a path that is 52 steps at its shortest.</source>
        <translation>Ein Labyrinth aus rekursiver Teilung (Labyrinth erzeugen: 21 x 14 Felder, keine Öffnungen, Startwert 4): gerade Wände mit je einer Lücke. Es hat keine Schleifen, also kommt eine Hand, die immer an der linken Wand bleibt, stets an, ohne sich etwas zu merken: Der Wandfolger läuft 232 Züge, in jede Sackgasse zu seiner Linken, für einen Weg, der kürzestens 52 Schritte hat.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The price of forgetting</source>
        <translation>Der Preis des Vergessens</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A maze without loops (Generate maze: randomized Prim, no openings, seed 1). Iterative deepening searches depth-first to a limit of 0, 1, 2, ... steps and starts again each time. It finds the shortest path of 40 steps as breadth-first does, but takes 2940 cells from its frontier to breadth-first&apos;s 147: the cost of keeping only the way it is on.</source>
        <translation>Ein Labyrinth ohne Schleifen (Labyrinth erzeugen: zufälliges Prim-Verfahren, keine Öffnungen, Startwert 1). Die iterative Tiefensuche sucht in die Tiefe bis zu einer Grenze von 0, 1, 2, ... Schritten und fängt jedes Mal von vorn an. Sie findet wie die Breitensuche den kürzesten Weg mit 40 Schritten, nimmt aber 2940 Felder aus ihrem Rand, die Breitensuche nur 147: der Preis dafür, nur den Weg zu behalten, auf dem sie gerade ist.</translation>
    </message>
</context>
<context>
    <name>Examples</name>
    <message>
        <location filename="../ui/mainwindow/Examples.cpp" line="+77"/>
        <source>The maze has changed since the example was opened: its start or destination is no longer a pathway. Open it again.</source>
        <translation>Das Labyrinth hat sich geändert, seit das Beispiel geöffnet wurde: Sein Start oder Ziel ist kein Gang mehr. Öffne das Beispiel noch einmal.</translation>
    </message>
</context>
<context>
    <name>ExamplesMenu</name>
    <message>
        <location filename="../ui/mainwindow/ExamplesMenu.cpp" line="+11"/>
        <source>E&amp;xamples</source>
        <translation>Bei&amp;spiele</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Looked in %1.</source>
        <translation>Gesucht in %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No examples found</source>
        <translation>Keine Beispiele gefunden</translation>
    </message>
</context>
<context>
    <name>ExportAnimation</name>
    <message>
        <location filename="../ui/inspector/ExportAnimation.cpp" line="+48"/>
        <source>The cells are %L1 pixels, to keep the frames within %L2 pixels.</source>
        <translation>Die Felder sind %L1 Pixel groß, damit die Bilder höchstens %L2 Pixel groß werden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The maze is scaled down to fit in %L1 pixels, less than a pixel a cell.</source>
        <translation>Das Labyrinth ist auf %L1 Pixel verkleinert, weniger als ein Pixel pro Feld.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The animation has a frame every %L1 steps and the last step, to keep within %L2 frames.</source>
        <translation>Die Animation hat ein Bild alle %L1 Schritte und eines beim letzten Schritt, damit es höchstens %L2 Bilder werden.</translation>
    </message>
</context>
<context>
    <name>ExportAnimationDialog</name>
    <message>
        <location filename="../resources/ExportAnimationDialog.ui" line="+6"/>
        <source>Export animation</source>
        <translation>Animation exportieren</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;All steps</source>
        <translation>&amp;Alle Schritte</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;From step</source>
        <translation>&amp;Von Schritt</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>First step</source>
        <translation>Erster Schritt</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>t&amp;o</source>
        <translation>&amp;bis</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Last step</source>
        <translation>Letzter Schritt</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>S&amp;peed</source>
        <translation>Tem&amp;po</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Cell side</source>
        <translation>&amp;Feldgröße</translation>
    </message>
    <message>
        <location line="+10"/>
        <source> pixels</source>
        <translation> Pixel</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Step &amp;text under the picture</source>
        <translation>Schritt&amp;text unter dem Bild</translation>
    </message>
    <message>
        <location filename="../ui/inspector/ExportAnimationDialog.cpp" line="+18"/>
        <source>&amp;All steps (%L1)</source>
        <translation>&amp;Alle Schritte (%L1)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Export…</source>
        <translation>&amp;Exportieren…</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Frames of %L1 x %L2 pixels.</source>
        <translation>Bilder mit %L1 x %L2 Pixeln.</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <location filename="../platform/ProgramMessages.cpp" line="+37"/>
        <source>No such file or directory</source>
        <translation>Datei oder Verzeichnis nicht gefunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Permission denied</source>
        <translation>Keine Berechtigung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Is a directory</source>
        <translation>Ist ein Verzeichnis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not a directory</source>
        <translation>Ist kein Verzeichnis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No space left on device</source>
        <translation>Auf dem Gerät ist kein Speicherplatz mehr verfügbar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read-only file system</source>
        <translation>Das Dateisystem ist nur lesbar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File too large</source>
        <translation>Datei zu groß</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File name too long</source>
        <translation>Dateiname zu lang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Input/output error</source>
        <translation>Eingabe-/Ausgabefehler</translation>
    </message>
</context>
<context>
    <name>FocusCell</name>
    <message>
        <location filename="../ui/mainwindow/FocusCell.cpp" line="+16"/>
        <source>start and destination at column %1, row %2</source>
        <translation>Start und Ziel in Spalte %1, Zeile %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>start at column %1, row %2</source>
        <translation>Start in Spalte %1, Zeile %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>destination at column %1, row %2</source>
        <translation>Ziel in Spalte %1, Zeile %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>wall at column %1, row %2</source>
        <translation>Wand in Spalte %1, Zeile %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>pathway at column %1, row %2</source>
        <translation>Gang in Spalte %1, Zeile %2</translation>
    </message>
</context>
<context>
    <name>GenerateMazeDialog</name>
    <message>
        <location filename="../resources/GenerateMazeDialog.ui" line="+6"/>
        <source>Generate maze</source>
        <translation>Labyrinth erzeugen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Algorithm</source>
        <translation>&amp;Verfahren</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Recursive backtracker</source>
        <translation>Rekursives Backtracking</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Randomized Prim</source>
        <translation>Zufälliges Prim-Verfahren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Random walls</source>
        <translation>Zufällige Wände</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Recursive division</source>
        <translation>Rekursive Teilung</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Extra &amp;openings (loops)</source>
        <translation>Zusätzliche &amp;Öffnungen (Schleifen)</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Wall density</source>
        <translation>Wand&amp;dichte</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&amp;Columns</source>
        <translation>&amp;Spalten</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;Rows</source>
        <translation>&amp;Zeilen</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;Seed</source>
        <translation>Start&amp;wert</translation>
    </message>
</context>
<context>
    <name>GettingStartedForm</name>
    <message>
        <location filename="../resources/GettingStarted.ui" line="+20"/>
        <location line="+6"/>
        <source>Getting started</source>
        <translation>Erste Schritte</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <location filename="../ui/gettingstarted/GettingStartedForm.cpp" line="+17"/>
        <source>1. Draw walls</source>
        <translation>1. Wände zeichnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The program starts in Mode &gt; Map editor: click a cell to make it a wall, click it again to clear it. File &gt; Open loads a maze, File &gt; Save keeps yours.</source>
        <translation>Das Programm beginnt in Modus &gt; Karteneditor: Ein Klick auf eine Zelle macht sie zur Wand, ein zweiter Klick macht sie wieder frei. Datei &gt; Öffnen lädt ein Labyrinth, Datei &gt; Speichern bewahrt deines auf.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>2. Find a path</source>
        <translation>2. Einen Weg finden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose Mode &gt; Orvanta, click the start and then the destination. The program searches a path between them and says how long it is.</source>
        <translation>Wähle Modus &gt; Orvanta, klicke auf den Start und dann auf das Ziel. Das Programm sucht einen Weg zwischen ihnen und sagt, wie lang er ist.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>3. Watch the walk</source>
        <translation>3. Dem Gang zusehen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The creature walks the path to the carrot, and the path stays drawn. Options &gt; Program settings sets the speeds and the search&apos;s two aids.</source>
        <translation>Das Tier geht den Weg bis zur Karotte, und der Weg bleibt eingezeichnet. Optionen &gt; Programmeinstellungen stellt die Geschwindigkeiten und die zwei Hilfen der Suche ein.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>4. Step through the search</source>
        <translation>4. Die Suche Schritt für Schritt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tools &gt; Search inspector (Ctrl+I) replays the last search step by step, with its pseudocode and what it keeps in memory.</source>
        <translation>Werkzeuge &gt; Suchinspektor (Strg+I) spielt die letzte Suche Schritt für Schritt ab, mit ihrem Pseudocode und dem, was sie im Speicher hält.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>5. Race the searches</source>
        <translation>5. Die Suchen um die Wette</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tools &gt; Race searches (Ctrl+R) runs several searches on the same maze side by side and ranks them.</source>
        <translation>Werkzeuge &gt; Wettrennen der Suchen (Strg+R) lässt mehrere Suchen im selben Labyrinth nebeneinander laufen und ordnet sie nach Rang.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>6. Try the examples</source>
        <translation>6. Die Beispiele ausprobieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File &gt; Examples opens ready mazes, each with a short text that says what to look for and buttons that open it in the tools.</source>
        <translation>Datei &gt; Beispiele öffnet fertige Labyrinthe, jedes mit einem kurzen Text, der sagt, worauf zu achten ist, und mit Knöpfen, die es in den Werkzeugen öffnen.</translation>
    </message>
</context>
<context>
    <name>HandoutWriter</name>
    <message>
        <location filename="../handout/HandoutWriter.cpp" line="+37"/>
        <source>Step %1</source>
        <translation>Schritt %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1. What comes next?</source>
        <translation>%1. Was kommt als Nächstes?</translation>
    </message>
    <message>
        <location filename="../handout/HandoutLayout.cpp" line="+50"/>
        <source>%1 — %2 — start %3, destination %4</source>
        <translation>%1 — %2 — Start %3, Ziel %4</translation>
    </message>
    <message>
        <location filename="../handout/HandoutWriter.cpp" line="+45"/>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>HeuristicsComparison</name>
    <message>
        <location filename="../resources/HeuristicsComparison.ui" line="+6"/>
        <source>Compare heuristics</source>
        <translation>Heuristiken vergleichen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>R&amp;egion:</source>
        <translation>&amp;Bereich:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Region</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Where the searches may go</source>
        <translation>Wohin die Suchen gehen dürfen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Runs of every search</source>
        <translation>Läufe aller Suchen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Enter or a double click opens the chosen run in the search inspector.</source>
        <translation>Die Eingabetaste oder ein Doppelklick öffnet den gewählten Lauf im Suchinspektor.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Open in the inspector</source>
        <translation>Im Inspektor &amp;öffnen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open in the inspector</source>
        <translation>Im Inspektor öffnen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open the chosen run in the search inspector</source>
        <translation>Den gewählten Lauf im Suchinspektor öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Run again</source>
        <translation>Noch einmal &amp;ausführen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Run again</source>
        <translation>Noch einmal ausführen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Run every search again on the current maze</source>
        <translation>Alle Suchen noch einmal im aktuellen Labyrinth ausführen</translation>
    </message>
</context>
<context>
    <name>HeuristicsComparisonForm</name>
    <message>
        <location filename="../ui/inspector/HeuristicsComparisonForm.cpp" line="+20"/>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distance
ordering</source>
        <translation>Abstands-
ordnung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loop
elimination</source>
        <translation>Schleifen-
entfernung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Found</source>
        <translation>Gefunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Length before
elimination</source>
        <translation>Länge vor der
Entfernung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Length after
elimination</source>
        <translation>Länge nach der
Entfernung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shortest</source>
        <translation>Kürzester</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cells
expanded</source>
        <translation>Untersuchte
Felder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Largest
frontier</source>
        <translation>Größter
Rand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shortest
possible</source>
        <translation>Kürzest
möglich</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>current settings</source>
        <translation>aktuelle Einstellungen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Search region</source>
        <translation>Suchbereich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Whole maze</source>
        <translation>Ganzes Labyrinth</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Distance ordering is “Use apriori knowledge about final destination point” in Options &gt; Program settings.</source>
        <translation>Abstandsordnung ist „A-priori-Wissen über den Zielpunkt nutzen“ unter Optionen &gt; Programmeinstellungen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Loop elimination is “Use elimination of small loops in the path” in Options &gt; Program settings.</source>
        <translation>Schleifenentfernung ist „Kleine Schleifen im Weg entfernen“ unter Optionen &gt; Programmeinstellungen.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>No search yet: run one in the main window (Mode &gt; Orvanta), then compare.</source>
        <translation>Noch keine Suche: Starte eine im Hauptfenster (Modus &gt; Orvanta) und vergleiche dann.</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>on</source>
        <translation>an</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+5"/>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>no: walks in a circle</source>
        <translation>nein: läuft im Kreis</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no path</source>
        <translation>kein Weg</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Searching from %1 to %2 over the whole maze…</source>
        <translation>Suche von %1 nach %2 im ganzen Labyrinth…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The start %1 or the destination %2 is no longer a pathway of the maze: choose them again in the main window.</source>
        <translation>Der Start %1 oder das Ziel %2 ist kein Gang des Labyrinths mehr: Wähle beide im Hauptfenster neu.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>From %1 to %2 on the current maze.</source>
        <translation>Von %1 nach %2 im aktuellen Labyrinth.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>From %1 to %2 on an earlier maze: the maze has changed since. Run again to compare on the current maze.</source>
        <translation>Von %1 nach %2 in einem früheren Labyrinth: Das Labyrinth hat sich seitdem geändert. Führe die Suchen noch einmal aus, um im aktuellen Labyrinth zu vergleichen.</translation>
    </message>
</context>
<context>
    <name>Inspector</name>
    <message>
        <location filename="../resources/Inspector.ui" line="+6"/>
        <source>Search inspector</source>
        <translation>Suchinspektor</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Searc&amp;h:</source>
        <translation>&amp;Suche:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The search to inspect</source>
        <translation>Die Suche, die untersucht werden soll</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Distance ordering</source>
        <translation>&amp;Abstandsordnung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Distance ordering</source>
        <translation>Abstandsordnung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Depth-first: try the neighbours nearest the destination first</source>
        <translation>Tiefensuche: zuerst die Nachbarn versuchen, die dem Ziel am nächsten sind</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loop &amp;elimination</source>
        <translation>Schleifen&amp;entfernung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Loop elimination</source>
        <translation>Schleifenentfernung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Depth-first: cut the small loops out of the path found</source>
        <translation>Tiefensuche: die kleinen Schleifen aus dem gefundenen Weg herausschneiden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Region:</source>
        <translation>&amp;Bereich:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Region</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Where the search may go</source>
        <translation>Wohin die Suche gehen darf</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Search picture</source>
        <translation>Suchbild</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drag the creature or the carrot to search from another cell (or Ctrl+arrow keys for the creature, Ctrl+Shift+arrow keys for the carrot)</source>
        <translation>Ziehe die Figur oder die Karotte, um von einem anderen Feld aus zu suchen (oder Strg+Pfeiltasten für die Figur, Strg+Umschalt+Pfeiltasten für die Karotte)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Pseudo&amp;code:</source>
        <translation>Pseudo&amp;code:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pseudocode</source>
        <translation>Pseudocode</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The search&apos;s steps; the line the current step carries out is selected</source>
        <translation>Die Schritte der Suche; die Zeile, die der aktuelle Schritt ausführt, ist markiert</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>S&amp;tack, top first (number: cell):</source>
        <translation>Sta&amp;pel, oberstes zuerst (Nummer: Feld):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stack, top first</source>
        <translation>Stapel, oberstes zuerst</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Legend</source>
        <translation>Legende</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Yellow cells, numbered: on the stack. Hatched dark grey cells: entered and abandoned. Black and white outline: the current cell. Blue long dashes: the path found, before elimination. Purple short dashes: a shortcut of the loop elimination. Solid orange line: the final path.</source>
        <translation>Gelbe Felder, nummeriert: auf dem Stapel. Schraffierte dunkelgraue Felder: betreten und aufgegeben. Schwarz-weißer Umriss: das aktuelle Feld. Blaue lange Striche: der gefundene Weg, vor der Entfernung. Lila kurze Striche: eine Abkürzung der Schleifenentfernung. Durchgezogene orange Linie: der endgültige Weg.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Current step</source>
        <translation>Aktueller Schritt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Step of the search</source>
        <translation>Schritt der Suche</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>First step</source>
        <translation>Erster Schritt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>First step (Home)</source>
        <translation>Erster Schritt (Pos1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step back</source>
        <translation>Schritt zurück</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Step back (Left)</source>
        <translation>Schritt zurück (Pfeil links)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Play or pause (Space)</source>
        <translation>Abspielen oder anhalten (Leertaste)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step forward</source>
        <translation>Schritt vor</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Step forward (Right)</source>
        <translation>Schritt vor (Pfeil rechts)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last step</source>
        <translation>Letzter Schritt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last step (End)</source>
        <translation>Letzter Schritt (Ende)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Speed:</source>
        <translation>&amp;Tempo:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Steps per second when playing</source>
        <translation>Schritte pro Sekunde beim Abspielen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sa&amp;ve picture…</source>
        <translation>Bil&amp;d speichern…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xport animation…</source>
        <translation>Animation e&amp;xportieren…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Print handout…</source>
        <translation>Arbeitsblatt d&amp;rucken…</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Save picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the picture of this step as PNG (Ctrl+S)</source>
        <translation>Das Bild dieses Schritts als PNG speichern (Strg+S)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export animation</source>
        <translation>Animation exportieren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Write the steps as an animated GIF, for a slide</source>
        <translation>Die Schritte als animiertes GIF speichern, für eine Präsentationsfolie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print handout</source>
        <translation>Arbeitsblatt drucken</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Chosen steps on paper or as a PDF, for the students</source>
        <translation>Ausgewählte Schritte auf Papier oder als PDF, für die Schüler</translation>
    </message>
</context>
<context>
    <name>InspectorForm</name>
    <message>
        <location filename="../ui/inspector/InspectorForm.cpp" line="+39"/>
        <source>Search region</source>
        <translation>Suchbereich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Whole maze</source>
        <translation>Ganzes Labyrinth</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The settings of Options &gt; Program settings that this search ran with: distance ordering is “Use apriori knowledge about final destination point”, loop elimination “Use elimination of small loops in the path”.</source>
        <translation>Die Einstellungen aus Optionen &gt; Programmeinstellungen, mit denen diese Suche lief: Abstandsordnung ist „A-priori-Wissen über den Zielpunkt nutzen“, Schleifenentfernung ist „Kleine Schleifen im Weg entfernen“.</translation>
    </message>
    <message>
        <location line="+136"/>
        <source>%1 is no pathway: the start stays at %2.</source>
        <translation>%1 ist kein Gang: Der Start bleibt auf %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is no pathway: the destination stays at %2.</source>
        <translation>%1 ist kein Gang: Das Ziel bleibt auf %2.</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>%1, from %2 to %3.</source>
        <translation>%1, von %2 nach %3.</translation>
    </message>
    <message>
        <location filename="../ui/inspector/StepPanel.cpp" line="+167"/>
        <source>This search took more than %L1 steps: too many to keep for stepping through. Its result and counts:</source>
        <translation>Diese Suche brauchte mehr als %L1 Schritte: zu viele, um sie zum schrittweisen Durchgehen aufzubewahren. Ihr Ergebnis und ihre Zahlen:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cells expanded: %L1
Cells added: %L2
Largest frontier: %L3</source>
        <translation>Untersuchte Felder: %L1
Aufgenommene Felder: %L2
Größter Rand: %L3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No search yet. Choose Mode &gt; Orvanta, click a start cell and a destination cell; the search then shows here step by step.</source>
        <translation>Noch keine Suche. Wähle Modus &gt; Orvanta und klicke auf ein Startfeld und ein Zielfeld; die Suche erscheint dann hier Schritt für Schritt.</translation>
    </message>
    <message>
        <location filename="../ui/inspector/InspectorForm.cpp" line="-221"/>
        <source>This is a search on an earlier maze: the maze has changed since.</source>
        <translation>Dies ist eine Suche in einem früheren Labyrinth: Das Labyrinth hat sich seitdem geändert.</translation>
    </message>
    <message>
        <location line="+321"/>
        <source>Save the inspector&apos;s picture</source>
        <translation>Bild des Inspektors speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The picture could not be saved to %1.</source>
        <translation>Das Bild konnte nicht unter %1 gespeichert werden.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The animation was written to %1.</source>
        <translation>Die Animation wurde unter %1 gespeichert.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Maze of %1 x %2 cells</source>
        <translation>Labyrinth mit %1 x %2 Feldern</translation>
    </message>
</context>
<context>
    <name>MapEditing</name>
    <message>
        <location filename="../ui/mainwindow/MapEditing.cpp" line="+19"/>
        <source>Arrow keys choose a cell; Space or Enter acts on it</source>
        <translation>Pfeiltasten wählen ein Feld; Leertaste oder Eingabetaste wirkt wie ein Klick darauf</translation>
    </message>
</context>
<context>
    <name>OpenLesson</name>
    <message>
        <location filename="../ui/mainwindow/OpenLesson.cpp" line="+8"/>
        <source>Lesson files (*.orvanta)</source>
        <translation>Lektionsdateien (*.orvanta)</translation>
    </message>
</context>
<context>
    <name>Playback</name>
    <message numerus="yes">
        <location filename="../ui/playback/Playback.cpp" line="+56"/>
        <source>%n step(s) per second</source>
        <translation>
            <numerusform>%n Schritt pro Sekunde</numerusform>
            <numerusform>%n Schritte pro Sekunde</numerusform>
        </translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Searching…</source>
        <translation>Suche läuft…</translation>
    </message>
</context>
<context>
    <name>PrintHandoutDialog</name>
    <message>
        <location filename="../resources/PrintHandoutDialog.ui" line="+6"/>
        <source>Print handout</source>
        <translation>Arbeitsblatt drucken</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Key steps: the start, each dead end, the arrival, each pass of the loop elimination</source>
        <translation>&amp;Wichtige Schritte: der Start, jede Sackgasse, die Ankunft, jeder Durchgang der Schleifenentfernung</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Every Nth step, N =</source>
        <translation>&amp;Jeder N-te Schritt, N =</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Pape&amp;r</source>
        <translation>&amp;Papier</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Steps per p&amp;age</source>
        <translation>Schritte pro Se&amp;ite</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Blank cells for the student to number, and a box for what comes next</source>
        <translation>&amp;Leere Felder zum Durchnummerieren und ein Kasten für das, was als Nächstes kommt</translation>
    </message>
    <message>
        <location filename="../ui/inspector/PrintHandoutDialog.cpp" line="+97"/>
        <source>&amp;Key steps: the start, ten steps spread over the search, each new round or meeting, the end</source>
        <translation>&amp;Wichtige Schritte: der Start, zehn über die Suche verteilte Schritte, jede neue Runde oder jedes Treffen, das Ende</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Letter</source>
        <translation>Letter</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 (%2 across, %3 down)</source>
        <translation>%1 (%2 nebeneinander, %3 untereinander)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Save PDF…</source>
        <translation>PDF &amp;speichern…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>The maze&apos;s cells are too small on this paper to write in.</source>
        <translation>Die Felder des Labyrinths sind auf diesem Papier zu klein, um hineinzuschreiben.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 steps: more than a handout holds (%2). Choose a larger N.</source>
        <translation>%1 Schritte: mehr, als ein Arbeitsblatt fasst (%2). Wähle ein größeres N.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 key steps: more than a handout holds (%2). Choose every Nth step instead.</source>
        <translation>%1 wichtige Schritte: mehr, als ein Arbeitsblatt fasst (%2). Wähle stattdessen jeden N-ten Schritt.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 on %2</source>
        <translation>%1 auf %2</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n step(s)</source>
        <translation>
            <numerusform>%n Schritt</numerusform>
            <numerusform>%n Schritte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n page(s)</source>
        <translation>
            <numerusform>%n Seite</numerusform>
            <numerusform>%n Seiten</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(fewer to a page than chosen, so that the numbers can be read and written in the cells)</source>
        <translation>(weniger pro Seite als gewählt, damit die Zahlen in den Feldern gelesen und hineingeschrieben werden können)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The handout could not be saved: %1</source>
        <translation>Das Arbeitsblatt konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save the handout</source>
        <translation>Arbeitsblatt speichern</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
</context>
<context>
    <name>ProgramMessages</name>
    <message>
        <location filename="../platform/ProgramMessages.cpp" line="-35"/>
        <source>Please choose the starting position.</source>
        <translation>Bitte die Startposition wählen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please choose the final destination.</source>
        <translation>Bitte den Zielpunkt wählen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The path to the destination does not exist.</source>
        <translation>Es gibt keinen Weg zum Ziel.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error: path length exceeded 16384 (size of the memory array).</source>
        <translation>Fehler: Die Weglänge hat 16384 überschritten (Größe des Speicherfelds).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unable to start mail client.</source>
        <translation>Das E-Mail-Programm kann nicht gestartet werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to start web browser.</source>
        <translation>Der Webbrowser kann nicht gestartet werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error: maze file is corrupted. Number of the rows does not match Y size of the maze.</source>
        <translation>Fehler: Die Labyrinthdatei ist beschädigt. Die Zahl der Zeilen passt nicht zur Y-Größe des Labyrinths.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error reading MAZE file.</source>
        <translation>Fehler beim Lesen der Labyrinthdatei.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error: maze file is empty.</source>
        <translation>Fehler: Die Labyrinthdatei ist leer.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The path length to the destination = %1</source>
        <translation>Die Weglänge bis zum Ziel = %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error: maze size %1 x %2 is not allowed: sizes may not be negative and a maze may have at most %3 cells.</source>
        <translation>Fehler: Die Labyrinthgröße %1 x %2 ist nicht erlaubt: Größen dürfen nicht negativ sein, und ein Labyrinth darf höchstens %3 Felder haben.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error: not enough memory for a maze of %1 x %2 cells.</source>
        <translation>Fehler: Nicht genug Speicher für ein Labyrinth mit %1 x %2 Feldern.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error: not enough memory to read maze file &quot;%1&quot;.</source>
        <translation>Fehler: Nicht genug Speicher, um die Labyrinthdatei &quot;%1&quot; zu lesen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot open file &quot;%1&quot;. Not a regular file</source>
        <translation>Die Datei &quot;%1&quot; kann nicht geöffnet werden. Keine normale Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei &quot;%1&quot; kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Die Datei &quot;%1&quot; kann nicht angelegt werden. %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot read file &quot;%1&quot;. It changed while it was read</source>
        <translation>Die Datei &quot;%1&quot; kann nicht gelesen werden. Sie hat sich beim Lesen geändert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error: maze file &quot;%1&quot; is too large (at most %2 bytes).</source>
        <translation>Fehler: Die Labyrinthdatei &quot;%1&quot; ist zu groß (höchstens %2 Bytes).</translation>
    </message>
</context>
<context>
    <name>Pseudocode</name>
    <message>
        <location filename="../ui/inspector/SearchTexts.cpp" line="+27"/>
        <source>start at the start, alone on the stack</source>
        <translation>beim Start beginnen, allein auf dem Stapel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>while the stack is not empty:</source>
        <translation>solange der Stapel nicht leer ist:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+109"/>
        <source>  if the top is the destination: arrive</source>
        <translation>  ist das oberste Feld das Ziel: ankommen</translation>
    </message>
    <message>
        <location line="-108"/>
        <source>  try the top&apos;s directions in their order</source>
        <translation>  die Richtungen des obersten Felds der Reihe nach versuchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  push the first neighbour not entered yet</source>
        <translation>  den ersten noch nicht betretenen Nachbarn auf den Stapel legen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  nothing more to try: back to the cell below</source>
        <translation>  nichts mehr zu versuchen: zurück zum Feld darunter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no path: the stack is empty</source>
        <translation>kein Weg: der Stapel ist leer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>loop elimination: cut the cells between</source>
        <translation>Schleifenentfernung: die Felder zwischen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  two neighbours on the path</source>
        <translation>  zwei Nachbarn auf dem Weg herausschneiden</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>add the start to the queue, distance 0</source>
        <translation>den Start in die Warteschlange aufnehmen, Abstand 0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>while the queue is not empty:</source>
        <translation>solange die Warteschlange nicht leer ist:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  take the cell at the front</source>
        <translation>  das vorderste Feld nehmen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+21"/>
        <location line="+20"/>
        <source>  if it is the destination: arrive</source>
        <translation>  ist es das Ziel: ankommen</translation>
    </message>
    <message>
        <location line="-40"/>
        <location line="+21"/>
        <location line="+20"/>
        <source>  for each neighbour left, up, right, down:</source>
        <translation>  für jeden Nachbarn links, oben, rechts, unten:</translation>
    </message>
    <message>
        <location line="-40"/>
        <location line="+41"/>
        <source>    a wall, added already or outside: refuse</source>
        <translation>    Wand, schon aufgenommen oder außerhalb: ablehnen</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>    else add it to the back, distance + 1</source>
        <translation>    sonst hinten anstellen, Abstand + 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no path: the queue is empty</source>
        <translation>kein Weg: die Warteschlange ist leer</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>add the start to the open set: g 0 + h = f</source>
        <translation>den Start in die offene Liste aufnehmen: g 0 + h = f</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+21"/>
        <source>while the open set is not empty:</source>
        <translation>solange die offene Liste nicht leer ist:</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>  take the cell of least f (then h, oldest)</source>
        <translation>  das Feld mit dem kleinsten f nehmen (dann h, ältestes)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>    a wall, taken or outside: refuse</source>
        <translation>    Wand, schon genommen oder außerhalb: ablehnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>    g + 1: add it, or update it if g is less</source>
        <translation>    g + 1: aufnehmen, oder aktualisieren, wenn g kleiner ist</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+20"/>
        <source>no path: the open set is empty</source>
        <translation>kein Weg: die offene Liste ist leer</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>add the start to the open set: its distance</source>
        <translation>den Start in die offene Liste aufnehmen: sein Abstand</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>  take the cell nearest the destination</source>
        <translation>  das Feld nehmen, das dem Ziel am nächsten ist</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>    else add it with its distance</source>
        <translation>    sonst mit seinem Abstand aufnehmen</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>add each end to its own side&apos;s queue</source>
        <translation>jedes Ende in die Warteschlange seiner Seite aufnehmen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>while both queues hold cells:</source>
        <translation>solange beide Warteschlangen Felder enthalten:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  take a whole layer of one side, start&apos;s first</source>
        <translation>  eine ganze Schicht einer Seite nehmen, die Startseite zuerst</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  add each neighbour that side has not reached</source>
        <translation>  jeden Nachbarn aufnehmen, den diese Seite nicht erreicht hat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  reached by the other side: the sides meet</source>
        <translation>  von der anderen Seite erreicht: die Seiten treffen sich</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  after the layer: arrive via the best meeting</source>
        <translation>  nach der Schicht: über den besten Treffpunkt ankommen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no path: a queue is empty</source>
        <translation>kein Weg: eine Warteschlange ist leer</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>for limit 0, 1, 2, ...: a new round</source>
        <translation>für Grenze 0, 1, 2, ...: eine neue Runde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  start at the start, alone on the stack</source>
        <translation>  beim Start beginnen, allein auf dem Stapel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  under the limit: push a neighbour not entered</source>
        <translation>  unter der Grenze: einen nicht betretenen Nachbarn auf den Stapel legen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>    (or entered deeper before this round)</source>
        <translation>    (oder einen, der in dieser Runde schon tiefer betreten wurde)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  else: back to the cell below</source>
        <translation>  sonst: zurück zum Feld darunter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  stack empty: next round if the limit cut any</source>
        <translation>  Stapel leer: nächste Runde, wenn die Grenze etwas abgeschnitten hat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no path: a round cut nothing off</source>
        <translation>kein Weg: eine Runde hat nichts abgeschnitten</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>stand on the start facing right</source>
        <translation>auf dem Start stehen, Blick nach rechts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>until at the destination (then arrive):</source>
        <translation>bis zum Ziel (dann ankommen):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  turn left if it can, else go straight,</source>
        <translation>  links abbiegen, wenn möglich, sonst geradeaus gehen,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  else turn right, else turn back;</source>
        <translation>  sonst rechts abbiegen, sonst umkehren;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  move one cell</source>
        <translation>  ein Feld weitergehen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  back on a cell facing the same way: circle</source>
        <translation>  wieder auf einem Feld mit demselben Blick: Kreis</translation>
    </message>
</context>
<context>
    <name>RaceAnimationDialog</name>
    <message>
        <location filename="../resources/RaceAnimationDialog.ui" line="+5"/>
        <source>Export the race as an animation</source>
        <translation>Das Wettrennen als Animation exportieren</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Race steps</source>
        <translation>Rennschritte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;All steps</source>
        <translation>&amp;Alle Schritte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;From step</source>
        <translation>&amp;Von Schritt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First step</source>
        <translation>Erster Schritt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;to</source>
        <translation>&amp;bis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last step</source>
        <translation>Letzter Schritt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>S&amp;peed</source>
        <translation>Tem&amp;po</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cell side</source>
        <translation>&amp;Feldgröße</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> pixels</source>
        <translation> Pixel</translation>
    </message>
    <message>
        <location filename="../ui/race/RaceAnimationDialog.cpp" line="+15"/>
        <source>&amp;All steps (0 to %1)</source>
        <translation>&amp;Alle Schritte (0 bis %1)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Export…</source>
        <translation>&amp;Exportieren…</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Frames of %1 x %2 pixels</source>
        <translation>Bilder mit %1 x %2 Pixeln</translation>
    </message>
</context>
<context>
    <name>RacePane</name>
    <message>
        <location filename="../resources/RacePane.ui" line="+12"/>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The search this pane races</source>
        <translation>Die Suche, die auf dieser Bahn läuft</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Distance ordering</source>
        <translation>Abstandsordnung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Depth-first: try the neighbours nearest the destination first</source>
        <translation>Tiefensuche: zuerst die Nachbarn versuchen, die dem Ziel am nächsten sind</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loop elimination</source>
        <translation>Schleifenentfernung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Depth-first: cut the small loops out of the path found</source>
        <translation>Tiefensuche: die kleinen Schleifen aus dem gefundenen Weg herausschneiden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Race pane picture</source>
        <translation>Bild der Bahn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Double-click (or Enter) to open this search in the search inspector at this step</source>
        <translation>Doppelklick (oder Eingabetaste) öffnet diese Suche bei diesem Schritt im Suchinspektor</translation>
    </message>
    <message>
        <location filename="../ui/race/RacePane.cpp" line="+67"/>
        <source>Searching…</source>
        <translation>Suche läuft…</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Too many steps to keep for the race. Cells expanded: %L1, largest frontier: %L2, %3</source>
        <translation>Zu viele Schritte, um sie für das Wettrennen aufzubewahren. Untersuchte Felder: %L1, größter Rand: %L2, %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no path</source>
        <translation>kein Weg</translation>
    </message>
    <message numerus="yes">
        <location line="-1"/>
        <source>path of %Ln step(s)</source>
        <translation>
            <numerusform>Weg mit %Ln Schritt</numerusform>
            <numerusform>Weg mit %Ln Schritten</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cells expanded: %L1 · frontier: %L2 now, %L3 at most</source>
        <translation>Untersuchte Felder: %L1 · Rand: jetzt %L2, höchstens %L3</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>Path: %Ln step(s)</source>
        <translation>
            <numerusform>Weg: %Ln Schritt</numerusform>
            <numerusform>Weg: %Ln Schritte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>done after %Ln</source>
        <translation>
            <numerusform>fertig nach %Ln Rennschritt</numerusform>
            <numerusform>fertig nach %Ln Rennschritten</numerusform>
        </translation>
    </message>
    <message>
        <location line="-3"/>
        <source>No path</source>
        <translation>Kein Weg</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>distance ordering</source>
        <translation>Abstandsordnung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>table order</source>
        <translation>feste Reihenfolge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>loop elimination</source>
        <translation>Schleifenentfernung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>no loop elimination</source>
        <translation>ohne Schleifenentfernung</translation>
    </message>
</context>
<context>
    <name>RaceRanking</name>
    <message>
        <location filename="../ui/race/RaceRanking.cpp" line="+114"/>
        <source>No search found a path: the destination cannot be reached from the start.</source>
        <translation>Keine Suche hat einen Weg gefunden: Das Ziel ist vom Start aus nicht erreichbar.</translation>
    </message>
    <message numerus="yes">
        <location line="-9"/>
        <source>No search found a path, though the destination can be reached in %Ln step(s).</source>
        <translation>
            <numerusform>Keine Suche hat einen Weg gefunden, obwohl das Ziel in %Ln Schritt erreichbar ist.</numerusform>
            <numerusform>Keine Suche hat einen Weg gefunden, obwohl das Ziel in %Ln Schritten erreichbar ist.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No search found a path: the destination cannot be reached from the start within the search region.</source>
        <translation>Keine Suche hat einen Weg gefunden: Das Ziel ist vom Start aus innerhalb des Suchbereichs nicht erreichbar.</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>%1 found a shortest path after %L2 cell(s)</source>
        <translation>
            <numerusform>%1 hat nach %L2 Feld einen kürzesten Weg gefunden</numerusform>
            <numerusform>%1 hat nach %L2 Feldern einen kürzesten Weg gefunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1 found a path of %L2 steps after %L3 cell(s)</source>
        <translation>
            <numerusform>%1 hat nach %L3 Feld einen Weg mit %L2 Schritten gefunden</numerusform>
            <numerusform>%1 hat nach %L3 Feldern einen Weg mit %L2 Schritten gefunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>%1. %2 found none after %L3 cell(s).</source>
        <translation>
            <numerusform>%1. %2 hat nach %L3 Feld keinen gefunden.</numerusform>
            <numerusform>%1. %2 hat nach %L3 Feldern keinen gefunden.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1. %2 needed %L3.</source>
        <translation>%1. %2 brauchte %L3.</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1. %2 needed only %L3 cell(s), but its path is %L4 steps longer.</source>
        <translation>
            <numerusform>%1. %2 brauchte nur %L3 Feld, aber der gefundene Weg ist %L4 Schritte länger.</numerusform>
            <numerusform>%1. %2 brauchte nur %L3 Felder, aber der gefundene Weg ist %L4 Schritte länger.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1. %2 did as well.</source>
        <translation>%1. %2 war genauso gut.</translation>
    </message>
</context>
<context>
    <name>RaceSearches</name>
    <message>
        <location filename="../resources/RaceSearches.ui" line="+6"/>
        <source>Race searches</source>
        <translation>Wettrennen der Suchen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Searches:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Searches in the race</source>
        <translation>Suchen im Wettrennen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>How many searches race side by side</source>
        <translation>Wie viele Suchen nebeneinander um die Wette laufen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Region:</source>
        <translation>&amp;Bereich:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Region</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Where every search may go</source>
        <translation>Wohin jede Suche gehen darf</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Legend</source>
        <translation>Legende</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Race step</source>
        <translation>Rennschritt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Step of the race: one cell expanded by every search</source>
        <translation>Schritt des Wettrennens: Jede Suche untersucht ein Feld</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>|&lt;</source>
        <translation>|&lt;</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>First step</source>
        <translation>Erster Schritt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>First step (Home)</source>
        <translation>Erster Schritt (Pos1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Step back</source>
        <translation>Schritt zurück</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Step back (Left)</source>
        <translation>Schritt zurück (Pfeil links)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Play or pause (Space)</source>
        <translation>Abspielen oder anhalten (Leertaste)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Step forward</source>
        <translation>Schritt vor</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Step forward (Right)</source>
        <translation>Schritt vor (Pfeil rechts)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&gt;|</source>
        <translation>&gt;|</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last step</source>
        <translation>Letzter Schritt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last step (End)</source>
        <translation>Letzter Schritt (Ende)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>S&amp;peed:</source>
        <translation>&amp;Tempo:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Race steps per second when playing</source>
        <translation>Rennschritte pro Sekunde beim Abspielen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sa&amp;ve picture…</source>
        <translation>Bil&amp;d speichern…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the window&apos;s picture at this step as PNG (Ctrl+S)</source>
        <translation>Das Bild des Fensters bei diesem Schritt als PNG speichern (Strg+S)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export animation</source>
        <translation>Animation exportieren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Write the race as an animated GIF, for a slide</source>
        <translation>Das Wettrennen als animiertes GIF speichern, für eine Präsentationsfolie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>E&amp;xport animation…</source>
        <translation>Animation e&amp;xportieren…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ranking</source>
        <translation>Rangliste</translation>
    </message>
</context>
<context>
    <name>RaceSearchesForm</name>
    <message>
        <location filename="../ui/race/RaceSearchesForm.cpp" line="+41"/>
        <source>Search region</source>
        <translation>Suchbereich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Whole maze</source>
        <translation>Ganzes Labyrinth</translation>
    </message>
    <message>
        <location filename="../ui/race/RaceRanking.cpp" line="-102"/>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Found</source>
        <translation>Gefunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Path length</source>
        <translation>Weglänge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shortest</source>
        <translation>Kürzester</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cells expanded</source>
        <translation>Untersuchte Felder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Largest frontier</source>
        <translation>Größter Rand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Steps to finish</source>
        <translation>Schritte bis zum Ende</translation>
    </message>
    <message>
        <location filename="../ui/race/RaceSearchesForm.cpp" line="+144"/>
        <source>From (%1,%2) to (%3,%4)</source>
        <translation>Von (%1,%2) nach (%3,%4)</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Step %L1 of %L2</source>
        <translation>Schritt %L1 von %L2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The ranking shows once every search has finished (End jumps there).</source>
        <translation>Die Rangliste erscheint, sobald alle Suchen fertig sind (die Ende-Taste springt dorthin).</translation>
    </message>
    <message>
        <location filename="../ui/race/RaceRanking.cpp" line="+8"/>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <location filename="../ui/race/RaceSearchesForm.cpp" line="-242"/>
        <source>This race ran on an earlier maze: the maze has changed since. Search again in the main window to race on it.</source>
        <translation>Dieses Wettrennen lief in einem früheren Labyrinth: Das Labyrinth hat sich seitdem geändert. Suche im Hauptfenster noch einmal, um im aktuellen Labyrinth ein Wettrennen zu starten.</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>No start and destination yet. Choose Mode &gt; Orvanta and click a start cell and a destination cell, or open an example from File &gt; Examples and press “Race searches on them”; the race then runs on them.</source>
        <translation>Noch kein Start und kein Ziel. Wähle Modus &gt; Orvanta und klicke auf ein Startfeld und ein Zielfeld, oder öffne ein Beispiel unter Datei &gt; Beispiele und drücke „Wettrennen der Suchen damit starten“; das Wettrennen läuft dann zwischen ihnen.</translation>
    </message>
    <message>
        <location line="+188"/>
        <source>Save the race&apos;s picture</source>
        <translation>Bild des Wettrennens speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The picture could not be saved to %1.</source>
        <translation>Das Bild konnte nicht unter %1 gespeichert werden.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The animation was written to %1.</source>
        <translation>Die Animation wurde unter %1 gespeichert.</translation>
    </message>
</context>
<context>
    <name>ReplayDescription</name>
    <message>
        <location filename="../ui/inspector/StepWords.cpp" line="+9"/>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>up</source>
        <translation>oben</translation>
    </message>
    <message>
        <location filename="../ui/inspector/StepPanel.cpp" line="-145"/>
        <location filename="../ui/inspector/StepWords.cpp" line="+1"/>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <location filename="../ui/inspector/StepWords.cpp" line="+1"/>
        <source>down</source>
        <translation>unten</translation>
    </message>
    <message numerus="yes">
        <location filename="../ui/inspector/StepPanel.cpp" line="+3"/>
        <location filename="../ui/inspector/StepWords.cpp" line="+16"/>
        <source>%Ln step(s)</source>
        <translation>
            <numerusform>%Ln Schritt</numerusform>
            <numerusform>%Ln Schritte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../ui/inspector/StepWords.cpp" line="+5"/>
        <source>%Ln cell(s)</source>
        <translation>
            <numerusform>%Ln Feld</numerusform>
            <numerusform>%Ln Felder</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../ui/inspector/DepthFirstWords.cpp" line="+16"/>
        <source>push %1</source>
        <translation>%1 auf den Stapel legen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>from %1 try %2: push %3, distance %4; no more directions to try at %1</source>
        <translation>von %1 aus Richtung %2: %3 auf den Stapel legen, Abstand %4; bei %1 keine Richtung mehr zu versuchen</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>from %1 try %2: push %3, distance %4; %n more direction(s) to try at %1</source>
        <translation>
            <numerusform>von %1 aus Richtung %2: %3 auf den Stapel legen, Abstand %4; bei %1 noch %n Richtung zu versuchen</numerusform>
            <numerusform>von %1 aus Richtung %2: %3 auf den Stapel legen, Abstand %4; bei %1 noch %n Richtungen zu versuchen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>from %1 try %2: push %3; no more directions to try at %1</source>
        <translation>von %1 aus Richtung %2: %3 auf den Stapel legen; bei %1 keine Richtung mehr zu versuchen</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>from %1 try %2: push %3; %n more direction(s) to try at %1</source>
        <translation>
            <numerusform>von %1 aus Richtung %2: %3 auf den Stapel legen; bei %1 noch %n Richtung zu versuchen</numerusform>
            <numerusform>von %1 aus Richtung %2: %3 auf den Stapel legen; bei %1 noch %n Richtungen zu versuchen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+23"/>
        <source>nothing more to try at %1: back to %2</source>
        <translation>bei %1 nichts mehr zu versuchen: zurück zu %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>arrive at %1: the stack is the path, %2</source>
        <translation>bei %1 ankommen: der Stapel ist der Weg, %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>no path: every cell the start can reach has been tried, and the stack is empty</source>
        <translation>kein Weg: jedes Feld, das der Start erreichen kann, wurde versucht, und der Stapel ist leer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>loop elimination, pass %1: %2 is next to %3, so the %4 between them are cut out</source>
        <translation>Schleifenentfernung, Durchgang %1: %2 liegt neben %3, also fallen die Felder dazwischen weg: %4</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>loop elimination, pass %1 finds no shortcut: the final path has %2</source>
        <translation>Schleifenentfernung, Durchgang %1 findet keine Abkürzung: der endgültige Weg hat %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>loop elimination, pass %1 ends: %2 become %3</source>
        <translation>Schleifenentfernung, Durchgang %1 endet: %2 werden zu %3</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>tried, a dead end</source>
        <translation>versucht, eine Sackgasse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>visited already</source>
        <translation>schon besucht</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>to try</source>
        <translation>noch zu versuchen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Pushes: %L1
Backtracks: %L2
On the stack: %3
Most on the stack: %4</source>
        <translation>Auf den Stapel gelegt: %L1
Rückschritte: %L2
Auf dem Stapel: %3
Höchststand des Stapels: %4</translation>
    </message>
    <message>
        <location line="+13"/>
        <location filename="../ui/inspector/StepPanel.cpp" line="-7"/>
        <source>Directions at %1, nearest the destination first:</source>
        <translation>Richtungen bei %1, nach Nähe zum Ziel:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Directions at %1, in the fixed order:</source>
        <translation>Richtungen bei %1, in fester Reihenfolge:</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../ui/inspector/StepPanel.cpp" line="+2"/>
        <source>%1. %2 (distance %3): %4</source>
        <translation>%1. %2 (Abstand %3): %4</translation>
    </message>
    <message>
        <location filename="../ui/inspector/ReplayDescription.cpp" line="+22"/>
        <source>g %1 + h %2 = f %3</source>
        <translation>g %1 + h %2 = f %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+8"/>
        <source>distance %1</source>
        <translation>Abstand %1</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>depth %1</source>
        <translation>Tiefe %1</translation>
    </message>
    <message>
        <location filename="../ui/inspector/StepWords.cpp" line="+11"/>
        <source>moves there</source>
        <translation>geht dorthin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>added</source>
        <translation>aufgenommen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>reached with a smaller g: updated</source>
        <translation>mit kleinerem g erreicht: aktualisiert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>reached by the other side: the sides meet</source>
        <translation>von der anderen Seite erreicht: die Seiten treffen sich</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a wall</source>
        <translation>eine Wand</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>entered already</source>
        <translation>schon betreten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>taken already</source>
        <translation>schon genommen</translation>
    </message>
    <message>
        <location filename="../ui/inspector/StepPanel.cpp" line="+3"/>
        <location filename="../ui/inspector/StepWords.cpp" line="+15"/>
        <source>outside the search region</source>
        <translation>außerhalb des Suchbereichs</translation>
    </message>
    <message>
        <location filename="../ui/inspector/StepWords.cpp" line="+2"/>
        <source>outside the grid</source>
        <translation>außerhalb des Rasters</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not tried</source>
        <translation>nicht versucht</translation>
    </message>
    <message>
        <location filename="../ui/inspector/ReplayDescription.cpp" line="+21"/>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>add %1</source>
        <translation>%1 aufnehmen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>update %1</source>
        <translation>%1 aktualisieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the other side has reached %1</source>
        <translation>die andere Seite hat %1 erreicht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>nothing new to add</source>
        <translation>nichts Neues aufzunehmen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the destination&apos;s side</source>
        <translation>die Zielseite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the start&apos;s side</source>
        <translation>die Startseite</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>turn left</source>
        <translation>links abbiegen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>go straight</source>
        <translation>geradeaus gehen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>turn right</source>
        <translation>rechts abbiegen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>turn back</source>
        <translation>umkehren</translation>
    </message>
    <message>
        <location filename="../ui/inspector/DepthFirstWords.cpp" line="-103"/>
        <location filename="../ui/inspector/ReplayDescription.cpp" line="+10"/>
        <source>start at %1, the only cell on the stack</source>
        <translation>bei %1 beginnen, dem einzigen Feld auf dem Stapel</translation>
    </message>
    <message>
        <location filename="../ui/inspector/ReplayDescription.cpp" line="+2"/>
        <source>stand on the start %1 facing right, the left hand on the wall</source>
        <translation>auf dem Start %1 stehen, Blick nach rechts, die linke Hand an der Wand</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>add %1 to the queue of %2</source>
        <translation>%1 in die Warteschlange für %2 aufnehmen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 takes %2: %3; %4</source>
        <translation>%1 nimmt %2: %3; %4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>take %1: %2; %3</source>
        <translation>%1 nehmen: %2; %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>push %1, %2</source>
        <translation>%1 auf den Stapel legen, %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>try %1: push %2, %3</source>
        <translation>Richtung %1: %2 auf den Stapel legen, %3</translation>
    </message>
    <message>
        <location filename="../ui/inspector/DepthFirstWords.cpp" line="+7"/>
        <location filename="../ui/inspector/ReplayDescription.cpp" line="+6"/>
        <source>nothing more to try: the stack is empty</source>
        <translation>nichts mehr zu versuchen: der Stapel ist leer</translation>
    </message>
    <message>
        <location filename="../ui/inspector/ReplayDescription.cpp" line="+1"/>
        <source>nothing more to try: back to %1</source>
        <translation>nichts mehr zu versuchen: zurück zu %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a new round with depth limit %1: start at %2</source>
        <translation>eine neue Runde mit Tiefengrenze %1: bei %2 beginnen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 and move to %2, now facing %3</source>
        <translation>%1 und auf %2 treten, Blick jetzt nach %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>move</source>
        <translation>weitergehen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the sides meet</source>
        <translation>die Seiten treffen sich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the sides meet: %1 is next to %2, which the other side reached</source>
        <translation>die Seiten treffen sich: %1 liegt neben %2, das die andere Seite erreicht hat</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>arrive at %1: the path has %2</source>
        <translation>bei %1 ankommen: der Weg hat %2</translation>
    </message>
    <message>
        <location filename="../ui/inspector/SearchTexts.cpp" line="-32"/>
        <source>no path: a round cut nothing off</source>
        <translation>kein Weg: eine Runde hat nichts abgeschnitten</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>no path: the start is walled in</source>
        <translation>kein Weg: der Start ist eingemauert</translation>
    </message>
    <message>
        <location filename="../ui/inspector/StepWords.cpp" line="-17"/>
        <source>in the open set already</source>
        <translation>die offene Liste enthält es schon</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>in the stack already</source>
        <translation>der Stapel enthält es schon</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>in a queue already</source>
        <translation>eine Warteschlange enthält es schon</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>in the queue already</source>
        <translation>die Warteschlange enthält es schon</translation>
    </message>
    <message>
        <location filename="../ui/inspector/ReplayDescription.cpp" line="-41"/>
        <source>add the start %1 to the open set: %2</source>
        <translation>den Start %1 in die offene Liste aufnehmen: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>add the start %1 to the queue: %2</source>
        <translation>den Start %1 in die Warteschlange aufnehmen: %2</translation>
    </message>
    <message>
        <location filename="../ui/inspector/SearchTexts.cpp" line="-89"/>
        <location line="+21"/>
        <source>no path: the open set is empty</source>
        <translation>kein Weg: die offene Liste ist leer</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>no path: the stack is empty</source>
        <translation>kein Weg: der Stapel ist leer</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>no path: a queue is empty</source>
        <translation>kein Weg: eine Warteschlange ist leer</translation>
    </message>
    <message>
        <location line="-61"/>
        <source>no path: the queue is empty</source>
        <translation>kein Weg: die Warteschlange ist leer</translation>
    </message>
    <message>
        <location filename="../ui/inspector/ReplayDescription.cpp" line="+42"/>
        <source>back on %1 facing the same way: it walks in a circle, and the destination is not on the walls it follows</source>
        <translation>wieder auf %1 mit demselben Blick: der Wandfolger läuft im Kreis, und das Ziel liegt nicht an den Wänden, denen er folgt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>loop elimination: a shortcut</source>
        <translation>Schleifenentfernung: eine Abkürzung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>loop elimination: %1 is next to %2, so the cells between them are cut out</source>
        <translation>Schleifenentfernung: %1 liegt neben %2, also werden die Felder dazwischen herausgeschnitten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>loop elimination: a pass ends, the path has %1</source>
        <translation>Schleifenentfernung: ein Durchgang endet, der Weg hat %1</translation>
    </message>
    <message>
        <location filename="../ui/inspector/SearchTexts.cpp" line="-25"/>
        <source>Depth-first</source>
        <translation>Tiefensuche</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Breadth-first</source>
        <translation>Breitensuche</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>A*</source>
        <translation>A*</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Greedy best-first</source>
        <translation>Gierige Bestensuche</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Bidirectional breadth-first</source>
        <translation>Bidirektionale Breitensuche</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Iterative deepening</source>
        <translation>Iterative Tiefensuche</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Wall follower (left hand)</source>
        <translation>Wandfolger (linke Hand)</translation>
    </message>
    <message>
        <location filename="../ui/inspector/ReplayDescription.cpp" line="+16"/>
        <source>%1, distance ordering off, loop elimination off</source>
        <translation>%1, Abstandsordnung aus, Schleifenentfernung aus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, distance ordering off, loop elimination on</source>
        <translation>%1, Abstandsordnung aus, Schleifenentfernung an</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, distance ordering on, loop elimination off</source>
        <translation>%1, Abstandsordnung an, Schleifenentfernung aus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, distance ordering on, loop elimination on</source>
        <translation>%1, Abstandsordnung an, Schleifenentfernung an</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1, whole maze</source>
        <translation>%1, ganzes Labyrinth</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, search region</source>
        <translation>%1, Suchbereich</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Step %L1 of %L2: %3</source>
        <translation>Schritt %L1 von %L2: %3</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Moves: %L1
Cells stood on: %L2
Hand: left, on the wall</source>
        <translation>Züge: %L1
Betretene Felder: %L2
Hand: links, an der Wand</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>In the open set: %1</source>
        <translation>In der offenen Liste: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In the stack: %1</source>
        <translation>Auf dem Stapel: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In the queues: %1</source>
        <translation>In den Warteschlangen: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In the queue: %1</source>
        <translation>In der Warteschlange: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cells expanded: %L1</source>
        <translation>Untersuchte Felder: %L1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cells added: %L1</source>
        <translation>Aufgenommene Felder: %L1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Largest frontier: %1</source>
        <translation>Größter Rand: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>
Depth limit: %L1</source>
        <translation>
Tiefengrenze: %L1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1. %2 %3: %4</source>
        <extracomment>The neighbour&apos;s rank, direction, cell and what became of it.</extracomment>
        <translation>%1. %2 %3: %4</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>
Facing: %1</source>
        <translation>
Blickrichtung: %1</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Neighbours tried:
</source>
        <translation>Versuchte Nachbarn:
</translation>
    </message>
    <message>
        <location filename="../ui/inspector/SearchTexts.cpp" line="-129"/>
        <location line="+110"/>
        <source>S&amp;tack, top first (number: cell):</source>
        <translation>Sta&amp;pel, oberstes zuerst (Nummer: Feld):</translation>
    </message>
    <message>
        <location line="-87"/>
        <source>&amp;Queue, front first:</source>
        <translation>&amp;Warteschlange, vorderstes zuerst:</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>&amp;Queues, front first (start&apos;s side, then destination&apos;s):</source>
        <translation>&amp;Warteschlangen, vorderstes zuerst (Startseite, dann Zielseite):</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>&amp;Open set, next taken first:</source>
        <translation>&amp;Offene Liste, in der Reihenfolge der Entnahme:</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&amp;Open set, nearest the destination first:</source>
        <translation>&amp;Offene Liste, nach Nähe zum Ziel:</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>The wall follower keeps no frontier: only its hand and heading.</source>
        <translation>Der Wandfolger hat keinen Rand: nur seine Hand und seine Blickrichtung.</translation>
    </message>
    <message>
        <location filename="../ui/inspector/ReplayDescription.cpp" line="+23"/>
        <source>  (destination&apos;s side)</source>
        <translation>  (Zielseite)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  (start&apos;s side)</source>
        <translation>  (Startseite)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>... and %1 more</source>
        <translation>... und %1 weitere</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No path: the wall follower walks in a circle.</source>
        <translation>Kein Weg: Der Wandfolger läuft im Kreis.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No path: the destination cannot be reached from the start.</source>
        <translation>Kein Weg: Das Ziel ist vom Start aus nicht erreichbar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Path found: %1
</source>
        <translation>Weg gefunden: %1
</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>After loop elimination: %1
</source>
        <translation>Nach der Schleifenentfernung: %1
</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Loop elimination off: it stays %1
</source>
        <translation>Schleifenentfernung aus, daher unverändert: %1
</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Shortest possible: %1
</source>
        <translation>Kürzester möglicher Weg: %1
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The path is as short as it can be.</source>
        <translation>Der Weg ist so kurz wie möglich.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ui/inspector/StepPanel.cpp" line="+1"/>
        <source>The path is %1 longer than it has to be.</source>
        <translation>Der Weg ist %1 länger als nötig.</translation>
    </message>
</context>
<context>
    <name>ReplayPicture</name>
    <message>
        <location filename="../ui/inspector/SearchTexts.cpp" line="-128"/>
        <location line="+110"/>
        <location filename="../ui/inspector/TrailLegend.cpp" line="+101"/>
        <source>on the stack</source>
        <translation>auf dem Stapel</translation>
    </message>
    <message>
        <location line="-68"/>
        <location line="+21"/>
        <source>in the open set</source>
        <translation>in der offenen Liste</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>in the queue</source>
        <translation>in der Warteschlange</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>numbers: distance from the start</source>
        <translation>Zahlen: Abstand vom Start</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>numbers: distance from the start; on the destination&apos;s side, from the destination</source>
        <translation>Zahlen: Abstand vom Start; auf der Zielseite Abstand vom Ziel</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>stood on</source>
        <translation>hier gestanden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>where it stands, facing the wedge</source>
        <translation>wo er steht, Blick zur Keilspitze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its walk to the destination</source>
        <translation>sein Weg zum Ziel</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>in the start&apos;s queue</source>
        <translation>in der Warteschlange der Startseite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>taken by the start&apos;s side</source>
        <translation>von der Startseite genommen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>in the destination&apos;s queue</source>
        <translation>in der Warteschlange der Zielseite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>taken by the destination&apos;s side</source>
        <translation>von der Zielseite genommen</translation>
    </message>
    <message>
        <location filename="../ui/inspector/ReplayLegend.cpp" line="+80"/>
        <location filename="../ui/inspector/SearchTexts.cpp" line="-85"/>
        <location line="+23"/>
        <location line="+19"/>
        <location line="+21"/>
        <location line="+23"/>
        <location line="+24"/>
        <location line="+42"/>
        <source>current cell</source>
        <translation>aktuelles Feld</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>start, destination</source>
        <translation>Start, Ziel</translation>
    </message>
    <message>
        <location filename="../ui/inspector/SearchTexts.cpp" line="-65"/>
        <source>where the sides met</source>
        <translation>wo sich die Seiten trafen</translation>
    </message>
    <message>
        <location line="-85"/>
        <location line="+22"/>
        <location line="+19"/>
        <location line="+21"/>
        <location line="+24"/>
        <location line="+23"/>
        <source>path found</source>
        <translation>gefundener Weg</translation>
    </message>
    <message>
        <location line="-112"/>
        <location line="+110"/>
        <source>entered and left</source>
        <translation>betreten und verlassen</translation>
    </message>
    <message>
        <location line="-87"/>
        <location line="+19"/>
        <location line="+21"/>
        <source>taken</source>
        <translation>genommen</translation>
    </message>
    <message>
        <location line="-61"/>
        <location line="+152"/>
        <source>path found, before elimination</source>
        <translation>gefundener Weg, vor der Entfernung</translation>
    </message>
    <message>
        <location line="-109"/>
        <source>numbers: g+h above f</source>
        <translation>Zahlen: g+h über f</translation>
    </message>
    <message>
        <location filename="../ui/inspector/ReplayLegend.cpp" line="-159"/>
        <source>numbers: left out, as the cells are too small on paper to read them</source>
        <translation>Zahlen: weggelassen, da die Felder auf Papier zu klein sind, um sie zu lesen</translation>
    </message>
    <message>
        <source>white box: write the cell&apos;s number in it</source>
        <translation>weißes Kästchen: trage die Zahl des Feldes hier ein</translation>
    </message>
    <message>
        <location line="+167"/>
        <source>numbers: f = g+h (g and h are left out on paper, where they would be too small to read)</source>
        <translation>Zahlen: f = g+h (g und h fehlen auf Papier, wo sie zu klein zum Lesen wären)</translation>
    </message>
    <message>
        <location filename="../ui/inspector/SearchTexts.cpp" line="+21"/>
        <source>numbers: distance to the destination</source>
        <translation>Zahlen: Abstand zum Ziel</translation>
    </message>
    <message>
        <location line="-62"/>
        <location line="+109"/>
        <source>numbers: depth</source>
        <translation>Zahlen: Tiefe</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>on the stack, numbered</source>
        <translation>auf dem Stapel, nummeriert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>entered and abandoned</source>
        <translation>betreten und aufgegeben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>shortcut of the loop elimination</source>
        <translation>Abkürzung der Schleifenentfernung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>final path</source>
        <translation>endgültiger Weg</translation>
    </message>
    <message>
        <location filename="../ui/inspector/ReplayLegend.cpp" line="+105"/>
        <source>Cells expanded: each counts at the step that works on it, none at the first step</source>
        <translation>Untersuchte Felder: jedes zählt in dem Schritt, der es bearbeitet, keines im ersten Schritt</translation>
    </message>
</context>
<context>
    <name>SaveLesson</name>
    <message>
        <location filename="../ui/mainwindow/SaveLesson.cpp" line="+18"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This maze has pathways that cost more than 1 to enter. A maze text file (.txt) cannot keep costs: every pathway would be saved at cost 1.

Save it as a lesson file instead?</source>
        <translation>Dieses Labyrinth hat Wege, deren Betreten mehr als 1 kostet. Eine Labyrinth-Textdatei (.txt) kann keine Kosten speichern: Jeder Weg würde mit den Kosten 1 gespeichert.

Stattdessen als Lektionsdatei speichern?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save lesson…</source>
        <translation>Lektion speichern…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as text file</source>
        <translation>Als Textdatei speichern</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Lesson files (*.orvanta)</source>
        <translation>Lektionsdateien (*.orvanta)</translation>
    </message>
</context>
<context>
    <name>TApieForma</name>
    <message>
        <location filename="../resources/TApieForma.ui" line="+20"/>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Running creature</source>
        <translation>Laufende Figur</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Orvanta v.1.1</source>
        <translation>Orvanta v.1.1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Email:</source>
        <translation>Mail:</translation>
    </message>
    <message>
        <location filename="../ui/dialogs/TApieForma.cpp" line="+97"/>
        <source>Path finding algorithms are used for robotic navigation, route optimization and other applications.</source>
        <translation>Algorithmen zur Wegfindung werden für die Navigation von Robotern, die Routenplanung und andere Anwendungen genutzt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The program demonstrates Orvanta. It uses Depth-First Search algorithm with Backtracking and has two optional heuristic optimizations: Least Square Method for direction estimation at every search tree node and elimination of small loops.</source>
        <translation>Das Programm zeigt Orvanta. Es nutzt die Tiefensuche mit Backtracking und hat zwei zuschaltbare heuristische Verbesserungen: die Methode der kleinsten Quadrate zur Richtungsschätzung an jedem Knoten des Suchbaums und das Entfernen kleiner Schleifen.</translation>
    </message>
</context>
<context>
    <name>TNustatymaiForm</name>
    <message>
        <location filename="../resources/TNustatymaiForm.ui" line="+20"/>
        <source>Program settings</source>
        <translation>Programmeinstellungen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Use apriori knowledge about final destination point</source>
        <translation>A-priori-Wissen über den Zielpunkt nutzen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Use elimination of small loops in the path</source>
        <translation>Kleine Schleifen im Weg entfernen</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+13"/>
        <source>Movement speed</source>
        <translation>Lauftempo</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+26"/>
        <source>Animation speed</source>
        <translation>Animationstempo</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TPagrindineForm</name>
    <message>
        <location filename="../resources/TPagrindineForm.ui" line="+14"/>
        <location line="+134"/>
        <source>Orvanta </source>
        <translation>Orvanta </translation>
    </message>
    <message>
        <location line="-122"/>
        <source>Maze</source>
        <translation>Labyrinth</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open lesson…</source>
        <translation>Lektion öffnen…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save lesson…</source>
        <translation>Lektion speichern…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save picture…</source>
        <translation>Bild speichern…</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../ui/mainwindow/TPagrindineForm.cpp" line="+269"/>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../ui/mainwindow/TPagrindineForm.cpp" line="+0"/>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Generate maze…</source>
        <translation>Labyrinth erzeugen…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Map editor</source>
        <translation>Karteneditor</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Program settings</source>
        <translation>Programmeinstellungen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Texture settings</source>
        <translation>Textureinstellungen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Getting started</source>
        <translation>Erste Schritte</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Search inspector</source>
        <translation>Suchinspektor</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Compare heuristics</source>
        <translation>Heuristiken vergleichen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Race searches…</source>
        <translation>Wettrennen der Suchen…</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow/TPagrindineForm.cpp" line="-201"/>
        <source>PNG images (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Maze TXT Files (*.txt);;Maze TXT Files (*.txt)</source>
        <translation>Labyrinth-TXT-Dateien (*.txt);;Labyrinth-TXT-Dateien (*.txt)</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>Cannot write the picture to %1</source>
        <translation>Das Bild kann nicht unter %1 gespeichert werden</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Redo stroke</source>
        <translation>Wiederherstellen: Strich</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Undo stroke</source>
        <translation>Rückgängig: Strich</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Redo New</source>
        <translation>Wiederherstellen: Neu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Undo New</source>
        <translation>Rückgängig: Neu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Redo Open</source>
        <translation>Wiederherstellen: Öffnen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Undo Open</source>
        <translation>Rückgängig: Öffnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Redo Generate</source>
        <translation>Wiederherstellen: Erzeugen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Undo Generate</source>
        <translation>Rückgängig: Erzeugen</translation>
    </message>
</context>
<context>
    <name>TTeksturuForm</name>
    <message>
        <location filename="../resources/TTeksturuForm.ui" line="+20"/>
        <source>Texture settings</source>
        <translation>Texturen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Wall</source>
        <translation>Wand</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Pathway</source>
        <translation>Gang</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>Pathway texture</source>
        <translation>Gangtextur</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Chosen pathway texture</source>
        <translation>Gewählte Gangtextur</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Wall texture</source>
        <translation>Wandtextur</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Chosen wall texture</source>
        <translation>Gewählte Wandtextur</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../ui/dialogs/TTeksturuForm.cpp" line="+53"/>
        <source>Pathway texture %1</source>
        <translation>Gangtextur %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wall texture %1</source>
        <translation>Wandtextur %1</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <location filename="../build/i18n/WebPageTexts.cpp" line="+2"/>
        <source>This view is not part of this copy of the page.</source>
        <translation>Diese Ansicht gehört nicht zu dieser Kopie der Seite.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A maze has 1 to %1 columns and 1 to %1 rows.</source>
        <translation>Ein Labyrinth hat 1 bis %1 Spalten und 1 bis %1 Zeilen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This maze has cells other than walls and pathways, which a link cannot hold. Save it as a file and send the file instead.</source>
        <translation>Dieses Labyrinth hat Felder, die weder Wand noch Gang sind, und die kann ein Link nicht aufnehmen. Speichere es als Datei und schicke stattdessen die Datei.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This maze is too large for a link (%1 characters). Save it as a file and send the file instead.</source>
        <translation>Dieses Labyrinth ist für einen Link zu groß (%1 Zeichen). Speichere es als Datei und schicke stattdessen die Datei.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The link is copied.</source>
        <translation>Der Link ist kopiert.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select the link and copy it.</source>
        <translation>Markiere den Link und kopiere ihn.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The address holds no maze that can be read.</source>
        <translation>Die Adresse enthält kein lesbares Labyrinth.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A maze of %1 columns and %2 rows with %3 walls.</source>
        <translation>Ein Labyrinth mit %1 Spalten und %2 Zeilen und %3 Wänden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+10"/>
        <source>Find the path</source>
        <translation>Weg suchen</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>On the maze: arrow keys move the focus cell (with Shift ten cells; Home, End, Page Up and Page Down to the edges), Space toggles its wall, S puts the start on it and D the destination, Enter acts on it as a click does.</source>
        <translation>Im Labyrinth: Die Pfeiltasten bewegen das Fokusfeld (mit Umschalt zehn Felder; Pos1, Ende, Bild auf und Bild ab bis zum Rand), die Leertaste setzt oder entfernt dort eine Wand, S setzt den Start darauf und D das Ziel, die Eingabetaste wirkt wie ein Klick.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The dashed frame shows the search region: the cells a search in the search region may enter.</source>
        <translation>Der gestrichelte Rahmen zeigt den Suchbereich: die Felder, die eine Suche im Suchbereich betreten darf.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In the Maze mode click a pathway for the start, then one for the destination; drag the creature or the marker to move them.</source>
        <translation>Im Modus Labyrinth klicke auf einen Gang für den Start und dann auf einen für das Ziel; ziehe die Figur oder die Markierung, um sie zu verschieben.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can also drop a maze file on the maze.</source>
        <translation>Du kannst auch eine Labyrinthdatei auf das Labyrinth ziehen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Example</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the example</source>
        <translation>Beispiel öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Where</source>
        <translation>Wo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The link holds the maze, its start and destination and the chosen search.</source>
        <translation>Der Link enthält das Labyrinth, seinen Start und sein Ziel und die gewählte Suche.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>No search yet. Choose the Maze mode and click a start cell and a destination cell; the search then shows here step by step.</source>
        <translation>Noch keine Suche. Wähle den Modus Labyrinth und klicke auf ein Startfeld und ein Zielfeld; die Suche erscheint dann hier Schritt für Schritt.</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>No search yet: choose the Maze mode and click a start cell and a destination cell, then compare.</source>
        <translation>Noch keine Suche: Wähle den Modus Labyrinth, klicke auf ein Startfeld und ein Zielfeld und vergleiche dann.</translation>
    </message>
    <message>
        <source>No start and destination yet. Choose the Maze mode and click a start cell and a destination cell, or open an example; the race then runs on them.</source>
        <translation>Noch kein Start und kein Ziel. Wähle den Modus Labyrinth und klicke auf ein Startfeld und ein Zielfeld, oder öffne ein Beispiel; das Wettrennen läuft dann zwischen ihnen.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../ui/mainwindow/ProgramCommandLine.cpp" line="+46"/>
        <source>Path finding in a grid maze: depth-first search with backtracking.</source>
        <translation>Wegfindung in einem Gitterlabyrinth: Tiefensuche mit Backtracking.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt die Hilfe zu den Befehlszeilenoptionen an.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Shows the program in the language &lt;code&gt; (%1) instead of the user&apos;s own.</source>
        <translation>Zeigt das Programm in der Sprache &lt;code&gt; (%1) statt in der eigenen Sprache des Benutzers.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Maze file to open.</source>
        <translation>Zu öffnende Labyrinthdatei.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Only one maze file can be opened.</source>
        <translation>Es kann nur eine Labyrinthdatei geöffnet werden.</translation>
    </message>
</context>
</TS>

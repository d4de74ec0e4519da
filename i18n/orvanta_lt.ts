<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt_LT">
<context>
    <name>AnimationExport</name>
    <message>
        <location filename="../ui/inspector/AnimationExport.cpp" line="+20"/>
        <source>Export animation</source>
        <translation>Eksportuoti animaciją</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GIF animations (*.gif)</source>
        <translation>GIF animacijos (*.gif)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Writing %1…</source>
        <translation>Rašoma %1…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Atsisakyti</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The export was cancelled: no file was written.</source>
        <translation>Eksportavimas atšauktas: joks failas neįrašytas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The animation could not be written: %1</source>
        <translation>Animacijos nepavyko įrašyti: %1</translation>
    </message>
</context>
<context>
    <name>BackgroundSearch</name>
    <message>
        <location filename="../ui/inspector/BackgroundSearch.cpp" line="+36"/>
        <source>The maze has too many cells to search.</source>
        <translation>Labirinte per daug langelių, kad būtų galima ieškoti.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is not enough memory for this search.</source>
        <translation>Šiai paieškai neužtenka atminties.</translation>
    </message>
</context>
<context>
    <name>ExampleDialog</name>
    <message>
        <location filename="../resources/ExampleDialog.ui" line="+6"/>
        <source>Example</source>
        <translation>Pavyzdys</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow/ExampleDialog.cpp" line="+23"/>
        <source>“%1” (%2): ticked</source>
        <translation>„%1“ (%2): pažymėta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>“%1” (%2): not ticked</source>
        <translation>„%1“ (%2): nepažymėta</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Use the start and destination in the search &amp;inspector</source>
        <translation>Naudoti pradžią ir tikslą paieškos &amp;inspektoriuje</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Compare heuristics on them</source>
        <translation>&amp;Palyginti euristikas su jais</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Race searches on them</source>
        <translation>Paieškų &amp;lenktynės su jais</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set these &amp;program settings</source>
        <translation>&amp;Nustatyti šias programos nuostatas</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Example: %1</source>
        <translation>Pavyzdys: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Start %1, destination %2, counted from the top left (0, 0). Search: %3.</source>
        <translation>Pradžia %1, tikslas %2, skaičiuojant nuo viršutinio kairiojo kampo (0, 0). Paieška: %3.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The main window searches only depth-first in the search region: to see this example&apos;s search, use the buttons below.</source>
        <translation>Pagrindinis langas ieško tik paieška į gylį paieškos srityje: norėdami pamatyti šio pavyzdžio paiešką, naudokite toliau esančius mygtukus.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>To follow it in the main window, click the start, then the destination, with these settings in Options &gt; Program settings:</source>
        <translation>Norėdami tai pakartoti pagrindiniame lange, spustelėkite pradžią, paskui tikslą, su šiomis nuostatomis meniu Parinktys &gt; Programos nuostatos:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>distance ordering</source>
        <translation>rikiavimas pagal atstumą</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>loop elimination</source>
        <translation>kilpų šalinimas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>They are set so now.</source>
        <translation>Dabar jos tokios ir yra.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>They are set otherwise now.</source>
        <translation>Dabar jos nustatytos kitaip.</translation>
    </message>
</context>
<context>
    <name>ExampleTexts</name>
    <message>
        <location filename="../build/i18n/ExampleTexts.cpp" line="+2"/>
        <source>Snaking or straight</source>
        <translation>Vingiais ar tiesiai</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The destination is 3 cells below the start on an empty map. With the distance ordering and the loop elimination off, the depth-first search tries left, up, right and down in that order and snakes 83 steps along the rows. Turn the distance ordering on and it goes straight down in 3 steps; turn the loop elimination alone on and it cuts the snake back to 3.</source>
        <translation>Tuščiame žemėlapyje tikslas yra 3 langeliais žemiau pradžios. Kai rikiavimas pagal atstumą ir kilpų šalinimas išjungti, paieška į gylį bando kryptis tokia tvarka: kairėn, aukštyn, dešinėn, žemyn, ir vingiuoja eilutėmis 83 žingsnius. Įjunkite rikiavimą pagal atstumą, ir ji nueina tiesiai žemyn per 3 žingsnius; įjunkite tik kilpų šalinimą, ir jis sutrumpina vingiuotą kelią iki 3.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A pocket in the way</source>
        <translation>Kišenė kelyje</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The pocket opens toward the start, and the destination lies behind its back wall. Greedy best-first runs straight in, fills the pocket and comes out with a 38-step path where 26 would do; the depth-first search with the distance ordering walks in too and wanders 44 steps before the loop elimination cuts its path to 26. A* looks at 114 cells to be sure of a shortest path, greedy best-first at 67.</source>
        <translation>Kišenė atsivėrusi į pradžios pusę, o tikslas yra už jos galinės sienos. Godžioji paieška lekia tiesiai į vidų, pripildo kišenę ir išeina su 38 žingsnių keliu, nors užtektų 26; paieška į gylį su rikiavimu pagal atstumą taip pat įeina į vidų ir klaidžioja 44 žingsnius, kol kilpų šalinimas sutrumpina jos kelią iki 26. A* peržiūri 114 langelių, kad būtų tikra, jog kelias trumpiausias, o godžioji paieška – 67.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The loop elimination at work</source>
        <translation>Kilpų šalinimas darbe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A field of rubble (Generate maze: random walls, 20 % density, seed 1274). The depth-first search with the distance ordering finds a path of 69 steps that keeps doubling back; the loop elimination cuts it to 35, about half, close to the shortest 33. Step through the end of the search to watch each pass cut its loops.</source>
        <translation>Griuvėsių laukas („Sukurti labirintą“: atsitiktinės sienos, 20 % tankis, sėkla 1274). Paieška į gylį su rikiavimu pagal atstumą randa 69 žingsnių kelią, kuris vis grįžta atgal; kilpų šalinimas jį sutrumpina iki 35 – maždaug perpus, beveik iki trumpiausio, 33. Peržiūrėkite paieškos pabaigą žingsnis po žingsnio ir pamatysite, kaip kiekviena peržiūra iškerpa savo kilpas.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No way in</source>
        <translation>Nėra įėjimo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The destination stands in a room without a door. The depth-first, breadth-first, A* and greedy best-first searches look at all 240 cells they can reach before they may say that there is no path; the bidirectional search knows after 49, when the destination&apos;s side runs out of cells, and the wall follower gives up after 67 moves, walking in a circle. Iterative deepening tries every depth again and again: 1,439,646 cells.</source>
        <translation>Tikslas yra kambaryje be durų. Paieškos į gylį ir į plotį, A* ir godžioji paieška peržiūri visus 240 langelių, kuriuos gali pasiekti, kol gali pasakyti, kad kelio nėra; dvikryptė paieška tai sužino po 49, kai tikslo pusei pritrūksta langelių, o sienos sekimas pasiduoda po 67 ėjimų, nes vaikšto ratu. Iteratyvusis gilinimas vėl ir vėl bando kiekvieną gylį: 1 439 646 langeliai.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Round and round the island</source>
        <translation>Ratu aplink salą</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The wall follower starts with its left hand on the island and walks round it: after 26 moves it stands where it began, facing the same way, and gives up. A hand on walls that do not lead to the destination never gets there; every other search finds the 17-step path.</source>
        <translation>Sienos sekėjas pradeda laikydamas kairę ranką ant salos ir eina aplink ją: po 26 ėjimų jis stovi ten, kur pradėjo, žiūri ta pačia kryptimi ir pasiduoda. Ranka ant sienų, kurios neveda į tikslą, niekada ten nenuveda; visos kitos paieškos randa 17 žingsnių kelią.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beyond the search region</source>
        <translation>Už paieškos srities</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A maze of 61 x 41 cells (Generate maze: recursive backtracker, 10 % openings, seed 1) whose destination lies far outside the search region: there, no search can reach it. Search the whole maze: breadth-first finds the shortest path, 152 steps, after 1358 cells, while greedy best-first looks at only 304 cells and walks 172 steps.</source>
        <translation>61 x 41 langelių labirintas („Sukurti labirintą“: rekursinis grįžimas, 10 % angų, sėkla 1), kurio tikslas yra toli už paieškos srities: ten jo nepasiekia jokia paieška. Ieškokite visame labirinte: paieška į plotį randa trumpiausią, 152 žingsnių kelią, peržiūrėjusi 1358 langelius, o godžioji paieška peržiūri tik 304 langelius ir nueina 172 žingsnius.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A* aims, breadth-first floods</source>
        <translation>A* taikosi, paieška į plotį užlieja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A hall of pillars, with the destination straight across from the start. A* steps round the pillars toward the destination and takes 23 cells from its open set; breadth-first spreads in every direction and takes 243, more than ten times as many, for the same 22-step path.</source>
        <translation>Salė su kolonomis, tikslas tiesiai priešais pradžią. A* eina aplink kolonas tikslo link ir iš atvirosios aibės paima 23 langelius; paieška į plotį plinta į visas puses ir paima 243 – daugiau nei dešimt kartų tiek – dėl to paties 22 žingsnių kelio.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The first way is not the shortest</source>
        <translation>Pirmas kelias – ne trumpiausias</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A maze with loops (Generate maze: recursive backtracker, 15 % openings, seed 196). The depth-first search keeps to the first way that leads on: its path is 100 steps long where the shortest is 36, and its loops are too large for the loop elimination to cut. Compare breadth-first and A*.</source>
        <translation>Labirintas su kilpomis („Sukurti labirintą“: rekursinis grįžimas, 15 % angų, sėkla 196). Paieška į gylį laikosi pirmo kelio, kuris veda toliau: jos kelias yra 100 žingsnių, nors trumpiausias – 36, o jo kilpos per didelės, kad kilpų šalinimas jas iškirptų. Palyginkite paiešką į plotį ir A*.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A hand on the wall</source>
        <translation>Ranka ant sienos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A maze made by recursive division (Generate maze: 21 x 14 cells, no openings, seed 4): straight walls with one gap each. It has no loops, so a hand kept on the left wall always arrives, remembering nothing: the wall follower walks 232 moves, into every dead end on its left, for a path that is 52 steps at its shortest.</source>
        <translation>Labirintas, sukurtas rekursiniu dalijimu („Sukurti labirintą“: 21 x 14 langelių, be angų, sėkla 4): tiesios sienos, kiekvienoje po vieną tarpą. Jame nėra kilpų, todėl ranka, laikoma ant kairės sienos, visada nuveda į tikslą nieko neprisimenant: sienos sekėjas padaro 232 ėjimus, užeina į kiekvieną aklavietę savo kairėje, nors trumpiausias kelias – 52 žingsniai.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The price of forgetting</source>
        <translation>Užmaršumo kaina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A maze without loops (Generate maze: randomized Prim, no openings, seed 1). Iterative deepening searches depth-first to a limit of 0, 1, 2, ... steps and starts again each time. It finds the shortest path of 40 steps as breadth-first does, but takes 2940 cells from its frontier to breadth-first&apos;s 147: the cost of keeping only the way it is on.</source>
        <translation>Labirintas be kilpų („Sukurti labirintą“: atsitiktinis Primo, be angų, sėkla 1). Iteratyvusis gilinimas ieško į gylį iki ribos 0, 1, 2, ... žingsnių ir kaskart pradeda iš naujo. Jis randa trumpiausią 40 žingsnių kelią, kaip ir paieška į plotį, bet iš savo fronto paima 2940 langelių, o paieška į plotį – 147: tokia kaina, kai įsimenamas tik kelias, kuriuo einama.</translation>
    </message>
</context>
<context>
    <name>Examples</name>
    <message>
        <location filename="../ui/mainwindow/Examples.cpp" line="+77"/>
        <source>The maze has changed since the example was opened: its start or destination is no longer a pathway. Open it again.</source>
        <translation>Labirintas pasikeitė nuo tada, kai buvo atvertas pavyzdys: jo pradžia arba tikslas nebėra takas. Atverkite jį iš naujo.</translation>
    </message>
</context>
<context>
    <name>ExamplesMenu</name>
    <message>
        <location filename="../ui/mainwindow/ExamplesMenu.cpp" line="+11"/>
        <source>E&amp;xamples</source>
        <translation>&amp;Pavyzdžiai</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Looked in %1.</source>
        <translation>Ieškota: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No examples found</source>
        <translation>Pavyzdžių nerasta</translation>
    </message>
</context>
<context>
    <name>ExportAnimation</name>
    <message>
        <location filename="../ui/inspector/ExportAnimation.cpp" line="+48"/>
        <source>The cells are %L1 pixels, to keep the frames within %L2 pixels.</source>
        <translation>Langelio kraštinė – %L1 px, kad kadrai neviršytų %L2 px.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The maze is scaled down to fit in %L1 pixels, less than a pixel a cell.</source>
        <translation>Labirintas sumažintas, kad tilptų į %L1 px: vienam langeliui tenka mažiau nei pikselis.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The animation has a frame every %L1 steps and the last step, to keep within %L2 frames.</source>
        <translation>Animacijoje žingsnių tarp kadrų: %L1, ir paskutinis žingsnis, kad kadrų būtų ne daugiau kaip %L2.</translation>
    </message>
</context>
<context>
    <name>ExportAnimationDialog</name>
    <message>
        <location filename="../resources/ExportAnimationDialog.ui" line="+6"/>
        <source>Export animation</source>
        <translation>Eksportuoti animaciją</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Steps</source>
        <translation>Žingsniai</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;All steps</source>
        <translation>&amp;Visi žingsniai</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;From step</source>
        <translation>&amp;Nuo žingsnio</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>First step</source>
        <translation>Pirmas žingsnis</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>t&amp;o</source>
        <translation>&amp;iki</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Last step</source>
        <translation>Paskutinis žingsnis</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>S&amp;peed</source>
        <translation>&amp;Greitis</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Cell side</source>
        <translation>&amp;Langelio kraštinė</translation>
    </message>
    <message>
        <location line="+10"/>
        <source> pixels</source>
        <translation> px</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Step &amp;text under the picture</source>
        <translation>Žingsnio &amp;tekstas po paveikslu</translation>
    </message>
    <message>
        <location filename="../ui/inspector/ExportAnimationDialog.cpp" line="+18"/>
        <source>&amp;All steps (%L1)</source>
        <translation>&amp;Visi žingsniai (%L1)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Export…</source>
        <translation>&amp;Eksportuoti…</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Frames of %L1 x %L2 pixels.</source>
        <translation>Kadrai %L1 x %L2 pikselių.</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <location filename="../platform/ProgramMessages.cpp" line="+37"/>
        <source>No such file or directory</source>
        <translation>Nėra tokio failo ar katalogo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Permission denied</source>
        <translation>Leidimas nesuteiktas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Is a directory</source>
        <translation>Tai katalogas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not a directory</source>
        <translation>Tai ne katalogas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No space left on device</source>
        <translation>Įrenginyje neliko vietos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read-only file system</source>
        <translation>Failų sistema tik skaitymui</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File too large</source>
        <translation>Failas per didelis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File name too long</source>
        <translation>Per ilgas failo vardas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Input/output error</source>
        <translation>Įvesties/išvesties klaida</translation>
    </message>
</context>
<context>
    <name>FocusCell</name>
    <message>
        <location filename="../ui/mainwindow/FocusCell.cpp" line="+16"/>
        <source>start and destination at column %1, row %2</source>
        <translation>pradžia ir tikslas, stulpelis %1, eilutė %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>start at column %1, row %2</source>
        <translation>pradžia, stulpelis %1, eilutė %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>destination at column %1, row %2</source>
        <translation>tikslas, stulpelis %1, eilutė %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>wall at column %1, row %2</source>
        <translation>siena, stulpelis %1, eilutė %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>pathway at column %1, row %2</source>
        <translation>takas, stulpelis %1, eilutė %2</translation>
    </message>
</context>
<context>
    <name>GenerateMazeDialog</name>
    <message>
        <location filename="../resources/GenerateMazeDialog.ui" line="+6"/>
        <source>Generate maze</source>
        <translation>Sukurti labirintą</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Algorithm</source>
        <translation>&amp;Algoritmas</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Recursive backtracker</source>
        <translation>Rekursinis grįžimas</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Randomized Prim</source>
        <translation>Atsitiktinis Primo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Random walls</source>
        <translation>Atsitiktinės sienos</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Recursive division</source>
        <translation>Rekursinis dalijimas</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Extra &amp;openings (loops)</source>
        <translation>Papildomos a&amp;ngos (kilpos)</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Wall density</source>
        <translation>&amp;Sienų tankis</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&amp;Columns</source>
        <translation>S&amp;tulpeliai</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;Rows</source>
        <translation>&amp;Eilutės</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;Seed</source>
        <translation>Sė&amp;kla</translation>
    </message>
</context>
<context>
    <name>GettingStartedForm</name>
    <message>
        <location filename="../resources/GettingStarted.ui" line="+20"/>
        <location line="+6"/>
        <source>Getting started</source>
        <translation>Pirmieji žingsniai</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&amp;Close</source>
        <translation>&amp;Užverti</translation>
    </message>
    <message>
        <location filename="../ui/gettingstarted/GettingStartedForm.cpp" line="+17"/>
        <source>1. Draw walls</source>
        <translation>1. Nupieškite sienas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The program starts in Mode &gt; Map editor: click a cell to make it a wall, click it again to clear it. File &gt; Open loads a maze, File &gt; Save keeps yours.</source>
        <translation>Programa pradeda veikti režimu Režimas &gt; Žemėlapio rengyklė: spustelėkite langelį, kad jis taptų siena, spustelėkite dar kartą, kad jį išvalytumėte. Failas &gt; Atverti įkelia labirintą, Failas &gt; Įrašyti įrašo jūsiškį.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>2. Find a path</source>
        <translation>2. Raskite kelią</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose Mode &gt; Orvanta, click the start and then the destination. The program searches a path between them and says how long it is.</source>
        <translation>Pasirinkite Režimas &gt; Orvanta, spustelėkite pradžią, o tada tikslą. Programa ieško kelio tarp jų ir praneša, koks jis ilgas.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>3. Watch the walk</source>
        <translation>3. Stebėkite ėjimą</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The creature walks the path to the carrot, and the path stays drawn. Options &gt; Program settings sets the speeds and the search&apos;s two aids.</source>
        <translation>Gyvūnėlis eina keliu iki morkos, ir kelias lieka nupieštas. Parinktys &gt; Programos nuostatos nustato greičius ir dvi paieškos pagalbines priemones.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>4. Step through the search</source>
        <translation>4. Paieška žingsnis po žingsnio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tools &gt; Search inspector (Ctrl+I) replays the last search step by step, with its pseudocode and what it keeps in memory.</source>
        <translation>Įrankiai &gt; Paieškos inspektorius (Ctrl+I) atkuria paskutinę paiešką žingsnis po žingsnio, su jos pseudokodu ir tuo, ką ji laiko atmintyje.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>5. Race the searches</source>
        <translation>5. Paieškų lenktynės</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tools &gt; Race searches (Ctrl+R) runs several searches on the same maze side by side and ranks them.</source>
        <translation>Įrankiai &gt; Paieškų lenktynės (Ctrl+R) paleidžia kelias paieškas tame pačiame labirinte greta ir jas surikiuoja.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>6. Try the examples</source>
        <translation>6. Išbandykite pavyzdžius</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File &gt; Examples opens ready mazes, each with a short text that says what to look for and buttons that open it in the tools.</source>
        <translation>Failas &gt; Pavyzdžiai atveria paruoštus labirintus, kiekvieną su trumpu tekstu, kuris sako, į ką žiūrėti, ir mygtukais, kurie jį atveria įrankiuose.</translation>
    </message>
</context>
<context>
    <name>HandoutWriter</name>
    <message>
        <location filename="../handout/HandoutWriter.cpp" line="+37"/>
        <source>Step %1</source>
        <translation>Žingsnis %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1. What comes next?</source>
        <translation>%1. Kas bus toliau?</translation>
    </message>
    <message>
        <location filename="../handout/HandoutLayout.cpp" line="+50"/>
        <source>%1 — %2 — start %3, destination %4</source>
        <translation>%1 — %2 — pradžia %3, tikslas %4</translation>
    </message>
    <message>
        <location filename="../handout/HandoutWriter.cpp" line="+45"/>
        <source>Page %1 of %2</source>
        <translation>%1 psl. iš %2</translation>
    </message>
</context>
<context>
    <name>HeuristicsComparison</name>
    <message>
        <location filename="../resources/HeuristicsComparison.ui" line="+6"/>
        <source>Compare heuristics</source>
        <translation>Palyginti euristikas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>R&amp;egion:</source>
        <translation>&amp;Sritis:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Region</source>
        <translation>Sritis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Where the searches may go</source>
        <translation>Kur paieškos gali eiti</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Runs of every search</source>
        <translation>Kiekvienos paieškos vykdymai</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Enter or a double click opens the chosen run in the search inspector.</source>
        <translation>Enter arba dvigubas spustelėjimas atveria pasirinktą vykdymą paieškos inspektoriuje.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Open in the inspector</source>
        <translation>&amp;Atverti inspektoriuje</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open in the inspector</source>
        <translation>Atverti inspektoriuje</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open the chosen run in the search inspector</source>
        <translation>Atverti pasirinktą vykdymą paieškos inspektoriuje</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Run again</source>
        <translation>&amp;Vykdyti iš naujo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Run again</source>
        <translation>Vykdyti iš naujo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Run every search again on the current maze</source>
        <translation>Iš naujo vykdyti visas paieškas dabartiniame labirinte</translation>
    </message>
</context>
<context>
    <name>HeuristicsComparisonForm</name>
    <message>
        <location filename="../ui/inspector/HeuristicsComparisonForm.cpp" line="+20"/>
        <source>Search</source>
        <translation>Paieška</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distance
ordering</source>
        <translation>Rikiavimas
pagal atstumą</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loop
elimination</source>
        <translation>Kilpų
šalinimas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Found</source>
        <translation>Rasta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Length before
elimination</source>
        <translation>Ilgis prieš
šalinimą</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Length after
elimination</source>
        <translation>Ilgis po
šalinimo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shortest</source>
        <translation>Trumpiausias</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cells
expanded</source>
        <translation>Išplėsta
langelių</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Largest
frontier</source>
        <translation>Didžiausias
frontas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shortest
possible</source>
        <translation>Trumpiausias
galimas</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>current settings</source>
        <translation>dabartinės nuostatos</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Search region</source>
        <translation>Paieškos sritis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Whole maze</source>
        <translation>Visas labirintas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Distance ordering is “Use apriori knowledge about final destination point” in Options &gt; Program settings.</source>
        <translation>Rikiavimas pagal atstumą – tai „Naudoti išankstines žinias apie tikslo tašką“ meniu Parinktys &gt; Programos nuostatos.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Loop elimination is “Use elimination of small loops in the path” in Options &gt; Program settings.</source>
        <translation>Kilpų šalinimas – tai „Šalinti mažas kilpas kelyje“ meniu Parinktys &gt; Programos nuostatos.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>No search yet: run one in the main window (Mode &gt; Orvanta), then compare.</source>
        <translation>Paieškos dar nebuvo: atlikite ją pagrindiniame lange (Režimas &gt; Orvanta), tada palyginkite.</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>on</source>
        <translation>įjungtas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>off</source>
        <translation>išjungtas</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+5"/>
        <source>yes</source>
        <translation>taip</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>no: walks in a circle</source>
        <translation>ne: eina ratu</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>no</source>
        <translation>ne</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no path</source>
        <translation>kelio nėra</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Searching from %1 to %2 over the whole maze…</source>
        <translation>Ieškoma nuo %1 iki %2 visame labirinte…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The start %1 or the destination %2 is no longer a pathway of the maze: choose them again in the main window.</source>
        <translation>Pradžia %1 arba tikslas %2 nebėra labirinto takas: pasirinkite juos iš naujo pagrindiniame lange.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>From %1 to %2 on the current maze.</source>
        <translation>Nuo %1 iki %2 dabartiniame labirinte.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>From %1 to %2 on an earlier maze: the maze has changed since. Run again to compare on the current maze.</source>
        <translation>Nuo %1 iki %2 ankstesniame labirinte: labirintas nuo tada pasikeitė. Vykdykite iš naujo, kad palygintumėte dabartiniame labirinte.</translation>
    </message>
</context>
<context>
    <name>Inspector</name>
    <message>
        <location filename="../resources/Inspector.ui" line="+6"/>
        <source>Search inspector</source>
        <translation>Paieškos inspektorius</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Searc&amp;h:</source>
        <translation>&amp;Paieška:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search</source>
        <translation>Paieška</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The search to inspect</source>
        <translation>Paieška, kurią tirti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Distance ordering</source>
        <translation>&amp;Rikiavimas pagal atstumą</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Distance ordering</source>
        <translation>Rikiavimas pagal atstumą</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Depth-first: try the neighbours nearest the destination first</source>
        <translation>Paieška į gylį: pirma bandyti kaimynus, artimiausius tikslui</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loop &amp;elimination</source>
        <translation>Kilpų &amp;šalinimas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Loop elimination</source>
        <translation>Kilpų šalinimas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Depth-first: cut the small loops out of the path found</source>
        <translation>Paieška į gylį: iškirpti mažas kilpas iš rasto kelio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Region:</source>
        <translation>&amp;Sritis:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Region</source>
        <translation>Sritis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Where the search may go</source>
        <translation>Kur paieška gali eiti</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Search picture</source>
        <translation>Paieškos paveikslas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drag the creature or the carrot to search from another cell (or Ctrl+arrow keys for the creature, Ctrl+Shift+arrow keys for the carrot)</source>
        <translation>Vilkite žvėrelį arba morką, kad ieškotumėte iš kito langelio (arba Ctrl+rodyklių klavišai žvėreliui, Ctrl+Shift+rodyklių klavišai morkai)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Pseudo&amp;code:</source>
        <translation>Pseudo&amp;kodas:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pseudocode</source>
        <translation>Pseudokodas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The search&apos;s steps; the line the current step carries out is selected</source>
        <translation>Paieškos žingsniai; pažymėta eilutė, kurią vykdo dabartinis žingsnis</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>S&amp;tack, top first (number: cell):</source>
        <translation>&amp;Dėklas, viršus pirma (numeris: langelis):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stack, top first</source>
        <translation>Dėklas, viršus pirma</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Legend</source>
        <translation>Legenda</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Yellow cells, numbered: on the stack. Hatched dark grey cells: entered and abandoned. Black and white outline: the current cell. Blue long dashes: the path found, before elimination. Purple short dashes: a shortcut of the loop elimination. Solid orange line: the final path.</source>
        <translation>Geltoni sunumeruoti langeliai: dėkle. Užbrūkšniuoti tamsiai pilki langeliai: aplankyti ir palikti. Juodas ir baltas kontūras: dabartinis langelis. Mėlyni ilgi brūkšniai: rastas kelias prieš šalinimą. Violetiniai trumpi brūkšniai: kilpų šalinimo sutrumpinimas. Ištisinė oranžinė linija: galutinis kelias.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Current step</source>
        <translation>Dabartinis žingsnis</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Step</source>
        <translation>Žingsnis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Step of the search</source>
        <translation>Paieškos žingsnis</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>First step</source>
        <translation>Pirmas žingsnis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>First step (Home)</source>
        <translation>Pirmas žingsnis (Home)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step back</source>
        <translation>Žingsnis atgal</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Step back (Left)</source>
        <translation>Žingsnis atgal (rodyklė kairėn)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play</source>
        <translation>Leisti</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Play or pause (Space)</source>
        <translation>Leisti arba pristabdyti (tarpas)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step forward</source>
        <translation>Žingsnis pirmyn</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Step forward (Right)</source>
        <translation>Žingsnis pirmyn (rodyklė dešinėn)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last step</source>
        <translation>Paskutinis žingsnis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last step (End)</source>
        <translation>Paskutinis žingsnis (End)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Speed:</source>
        <translation>&amp;Greitis:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speed</source>
        <translation>Greitis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Steps per second when playing</source>
        <translation>Kiek žingsnių per sekundę rodoma leidžiant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sa&amp;ve picture…</source>
        <translation>Įrašyti pa&amp;veikslą…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xport animation…</source>
        <translation>Eksp&amp;ortuoti animaciją…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Print handout…</source>
        <translation>Spa&amp;usdinti mokinio lapą…</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Save picture</source>
        <translation>Įrašyti paveikslą</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the picture of this step as PNG (Ctrl+S)</source>
        <translation>Įrašyti šio žingsnio paveikslą PNG formatu (Ctrl+S)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export animation</source>
        <translation>Eksportuoti animaciją</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Write the steps as an animated GIF, for a slide</source>
        <translation>Įrašyti žingsnius kaip animuotą GIF, skaidrei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print handout</source>
        <translation>Spausdinti mokinio lapą</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Chosen steps on paper or as a PDF, for the students</source>
        <translation>Pasirinkti žingsniai popieriuje arba PDF faile, mokiniams</translation>
    </message>
</context>
<context>
    <name>InspectorForm</name>
    <message>
        <location filename="../ui/inspector/InspectorForm.cpp" line="+39"/>
        <source>Search region</source>
        <translation>Paieškos sritis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Whole maze</source>
        <translation>Visas labirintas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The settings of Options &gt; Program settings that this search ran with: distance ordering is “Use apriori knowledge about final destination point”, loop elimination “Use elimination of small loops in the path”.</source>
        <translation>Nuostatos iš Parinktys &gt; Programos nuostatos, su kuriomis vyko ši paieška: rikiavimas pagal atstumą – tai „Naudoti išankstines žinias apie tikslo tašką“, kilpų šalinimas – „Šalinti mažas kilpas kelyje“.</translation>
    </message>
    <message>
        <location line="+136"/>
        <source>%1 is no pathway: the start stays at %2.</source>
        <translation>%1 nėra takas: pradžia lieka %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is no pathway: the destination stays at %2.</source>
        <translation>%1 nėra takas: tikslas lieka %2.</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>%1, from %2 to %3.</source>
        <translation>%1, nuo %2 iki %3.</translation>
    </message>
    <message>
        <location filename="../ui/inspector/StepPanel.cpp" line="+167"/>
        <source>This search took more than %L1 steps: too many to keep for stepping through. Its result and counts:</source>
        <translation>Ši paieška truko daugiau nei %L1 žingsnių: per daug, kad juos būtų galima peržiūrėti po vieną. Jos rezultatas ir skaičiai:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cells expanded: %L1
Cells added: %L2
Largest frontier: %L3</source>
        <translation>Išplėsta langelių: %L1
Įrašyta langelių: %L2
Didžiausias frontas: %L3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No search yet. Choose Mode &gt; Orvanta, click a start cell and a destination cell; the search then shows here step by step.</source>
        <translation>Paieškos dar nebuvo. Pasirinkite Režimas &gt; Orvanta, spustelėkite pradžios ir tikslo langelius; tada paieška čia bus rodoma žingsnis po žingsnio.</translation>
    </message>
    <message>
        <location filename="../ui/inspector/InspectorForm.cpp" line="-221"/>
        <source>This is a search on an earlier maze: the maze has changed since.</source>
        <translation>Tai paieška ankstesniame labirinte: labirintas nuo tada pasikeitė.</translation>
    </message>
    <message>
        <location line="+321"/>
        <source>Save the inspector&apos;s picture</source>
        <translation>Įrašyti inspektoriaus paveikslą</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PNG pictures (*.png)</source>
        <translation>PNG paveikslai (*.png)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The picture could not be saved to %1.</source>
        <translation>Paveikslo nepavyko įrašyti į %1.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The animation was written to %1.</source>
        <translation>Animacija įrašyta į %1.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Maze of %1 x %2 cells</source>
        <translation>%1 x %2 langelių labirintas</translation>
    </message>
</context>
<context>
    <name>MapEditing</name>
    <message>
        <location filename="../ui/mainwindow/MapEditing.cpp" line="+19"/>
        <source>Arrow keys choose a cell; Space or Enter acts on it</source>
        <translation>Rodyklių klavišais pasirinkite langelį; tarpas arba Enter atlieka su juo veiksmą</translation>
    </message>
</context>
<context>
    <name>OpenLesson</name>
    <message>
        <location filename="../ui/mainwindow/OpenLesson.cpp" line="+8"/>
        <source>Lesson files (*.orvanta)</source>
        <translation>Pamokų failai (*.orvanta)</translation>
    </message>
</context>
<context>
    <name>Playback</name>
    <message numerus="yes">
        <location filename="../ui/playback/Playback.cpp" line="+56"/>
        <source>%n step(s) per second</source>
        <translation>
            <numerusform>%n žingsnis per sekundę</numerusform>
            <numerusform>%n žingsniai per sekundę</numerusform>
            <numerusform>%n žingsnių per sekundę</numerusform>
        </translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Pause</source>
        <translation>Pristabdyti</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Play</source>
        <translation>Leisti</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Searching…</source>
        <translation>Ieškoma…</translation>
    </message>
</context>
<context>
    <name>PrintHandoutDialog</name>
    <message>
        <location filename="../resources/PrintHandoutDialog.ui" line="+6"/>
        <source>Print handout</source>
        <translation>Spausdinti mokinio lapą</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Steps</source>
        <translation>Žingsniai</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Key steps: the start, each dead end, the arrival, each pass of the loop elimination</source>
        <translation>&amp;Svarbiausi žingsniai: pradžia, kiekviena aklavietė, atvykimas, kiekviena kilpų šalinimo peržiūra</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Every Nth step, N =</source>
        <translation>&amp;Kas N-tasis žingsnis, N =</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Pape&amp;r</source>
        <translation>&amp;Popierius</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Steps per p&amp;age</source>
        <translation>Žingsnių &amp;lape</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Blank cells for the student to number, and a box for what comes next</source>
        <translation>&amp;Tušti langeliai mokiniui sunumeruoti ir laukelis tam, kas bus toliau</translation>
    </message>
    <message>
        <location filename="../ui/inspector/PrintHandoutDialog.cpp" line="+97"/>
        <source>&amp;Key steps: the start, ten steps spread over the search, each new round or meeting, the end</source>
        <translation>&amp;Svarbiausi žingsniai: pradžia, dešimt žingsnių per visą paiešką, kiekvienas naujas ratas ar susitikimas, pabaiga</translation>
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
        <translation>%1 (%2 skersai, %3 žemyn)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Save PDF…</source>
        <translation>Į&amp;rašyti PDF…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Print…</source>
        <translation>Spa&amp;usdinti…</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>The maze&apos;s cells are too small on this paper to write in.</source>
        <translation>Labirinto langeliai šiame popieriuje per maži, kad juose būtų galima rašyti.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 steps: more than a handout holds (%2). Choose a larger N.</source>
        <translation>Žingsnių: %1 – daugiau, nei telpa mokinio lape (%2). Pasirinkite didesnį N.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 key steps: more than a handout holds (%2). Choose every Nth step instead.</source>
        <translation>Svarbių žingsnių: %1 – daugiau, nei telpa mokinio lape (%2). Verčiau pasirinkite kas N-tąjį žingsnį.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 on %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n step(s)</source>
        <translation>
            <numerusform>%n žingsnis</numerusform>
            <numerusform>%n žingsniai</numerusform>
            <numerusform>%n žingsnių</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n page(s)</source>
        <translation>
            <numerusform>%n puslapis</numerusform>
            <numerusform>%n puslapiai</numerusform>
            <numerusform>%n puslapių</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(fewer to a page than chosen, so that the numbers can be read and written in the cells)</source>
        <translation>(mažiau puslapyje, nei pasirinkta, kad skaičius langeliuose būtų galima perskaityti ir įrašyti)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The handout could not be saved: %1</source>
        <translation>Mokinio lapo nepavyko įrašyti: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save the handout</source>
        <translation>Įrašyti mokinio lapą</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF dokumentai (*.pdf)</translation>
    </message>
</context>
<context>
    <name>ProgramMessages</name>
    <message>
        <location filename="../platform/ProgramMessages.cpp" line="-35"/>
        <source>Please choose the starting position.</source>
        <translation>Pasirinkite pradžios padėtį.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please choose the final destination.</source>
        <translation>Pasirinkite galutinį tikslą.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The path to the destination does not exist.</source>
        <translation>Kelio iki tikslo nėra.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error: path length exceeded 16384 (size of the memory array).</source>
        <translation>Klaida: kelio ilgis viršijo 16384 (atminties masyvo dydis).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unable to start mail client.</source>
        <translation>Nepavyko paleisti el. pašto programos.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to start web browser.</source>
        <translation>Nepavyko paleisti naršyklės.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error: maze file is corrupted. Number of the rows does not match Y size of the maze.</source>
        <translation>Klaida: labirinto failas sugadintas. Eilučių skaičius neatitinka labirinto Y dydžio.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error reading MAZE file.</source>
        <translation>Klaida skaitant labirinto failą.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error: maze file is empty.</source>
        <translation>Klaida: labirinto failas tuščias.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The path length to the destination = %1</source>
        <translation>Kelio iki tikslo ilgis = %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ nėra tinkamas sveikasis skaičius</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error: maze size %1 x %2 is not allowed: sizes may not be negative and a maze may have at most %3 cells.</source>
        <translation>Klaida: labirinto dydis %1 x %2 neleistinas: dydžiai negali būti neigiami, o labirinte gali būti ne daugiau kaip %3 langelių.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error: not enough memory for a maze of %1 x %2 cells.</source>
        <translation>Klaida: neužtenka atminties %1 x %2 langelių labirintui.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error: not enough memory to read maze file &quot;%1&quot;.</source>
        <translation>Klaida: neužtenka atminties labirinto failui „%1“ perskaityti.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot open file &quot;%1&quot;. Not a regular file</source>
        <translation>Nepavyko atverti failo „%1“. Tai nėra paprastas failas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Nepavyko atverti failo „%1“. %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Nepavyko sukurti failo „%1“. %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot read file &quot;%1&quot;. It changed while it was read</source>
        <translation>Nepavyko perskaityti failo „%1“. Jis pasikeitė skaitymo metu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error: maze file &quot;%1&quot; is too large (at most %2 bytes).</source>
        <translation>Klaida: labirinto failas „%1“ per didelis (daugiausia %2 baitų).</translation>
    </message>
</context>
<context>
    <name>Pseudocode</name>
    <message>
        <location filename="../ui/inspector/SearchTexts.cpp" line="+27"/>
        <source>start at the start, alone on the stack</source>
        <translation>pradėti nuo pradžios, vienintelės dėkle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>while the stack is not empty:</source>
        <translation>kol dėklas netuščias:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+109"/>
        <source>  if the top is the destination: arrive</source>
        <translation>  jei viršuje tikslas: atvykti</translation>
    </message>
    <message>
        <location line="-108"/>
        <source>  try the top&apos;s directions in their order</source>
        <translation>  bandyti viršutinio langelio kryptis jų tvarka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  push the first neighbour not entered yet</source>
        <translation>  įdėti pirmą dar neaplankytą kaimyną</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  nothing more to try: back to the cell below</source>
        <translation>  nebėra ką bandyti: grįžti į langelį žemiau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no path: the stack is empty</source>
        <translation>kelio nėra: dėklas tuščias</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>loop elimination: cut the cells between</source>
        <translation>kilpų šalinimas: iškirpti langelius tarp</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  two neighbours on the path</source>
        <translation>  dviejų kaimynų kelyje</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>add the start to the queue, distance 0</source>
        <translation>įrašyti pradžią į eilę, atstumas 0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>while the queue is not empty:</source>
        <translation>kol eilė netuščia:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  take the cell at the front</source>
        <translation>  paimti langelį iš eilės priekio</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+21"/>
        <location line="+20"/>
        <source>  if it is the destination: arrive</source>
        <translation>  jei tai tikslas: atvykti</translation>
    </message>
    <message>
        <location line="-40"/>
        <location line="+21"/>
        <location line="+20"/>
        <source>  for each neighbour left, up, right, down:</source>
        <translation>  kiekvienam kaimynui kairėn, aukštyn, dešinėn, žemyn:</translation>
    </message>
    <message>
        <location line="-40"/>
        <location line="+41"/>
        <source>    a wall, added already or outside: refuse</source>
        <translation>    siena, jau įrašytas ar už ribų: atmesti</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>    else add it to the back, distance + 1</source>
        <translation>    kitaip įrašyti į eilės galą, atstumas + 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no path: the queue is empty</source>
        <translation>kelio nėra: eilė tuščia</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>add the start to the open set: g 0 + h = f</source>
        <translation>įrašyti pradžią į atvirąją aibę: g 0 + h = f</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+21"/>
        <source>while the open set is not empty:</source>
        <translation>kol atviroji aibė netuščia:</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>  take the cell of least f (then h, oldest)</source>
        <translation>  paimti langelį su mažiausiu f (tada h, seniausią)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>    a wall, taken or outside: refuse</source>
        <translation>    siena, jau paimtas ar už ribų: atmesti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>    g + 1: add it, or update it if g is less</source>
        <translation>    g + 1: įrašyti arba atnaujinti, jei g mažesnis</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+20"/>
        <source>no path: the open set is empty</source>
        <translation>kelio nėra: atviroji aibė tuščia</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>add the start to the open set: its distance</source>
        <translation>įrašyti pradžią į atvirąją aibę: jos atstumas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>  take the cell nearest the destination</source>
        <translation>  paimti langelį, artimiausią tikslui</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>    else add it with its distance</source>
        <translation>    kitaip įrašyti su jo atstumu</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>add each end to its own side&apos;s queue</source>
        <translation>įrašyti kiekvieną galą į jo pusės eilę</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>while both queues hold cells:</source>
        <translation>kol abiejose eilėse yra langelių:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  take a whole layer of one side, start&apos;s first</source>
        <translation>  paimti visą vienos pusės sluoksnį, pradžios – pirma</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  add each neighbour that side has not reached</source>
        <translation>  įrašyti kiekvieną tos pusės nepasiektą kaimyną</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  reached by the other side: the sides meet</source>
        <translation>  pasiektas kitos pusės: pusės susitinka</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  after the layer: arrive via the best meeting</source>
        <translation>  po sluoksnio: atvykti per geriausią susitikimą</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no path: a queue is empty</source>
        <translation>kelio nėra: viena eilė tuščia</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>for limit 0, 1, 2, ...: a new round</source>
        <translation>ribai 0, 1, 2, ...: naujas ratas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  start at the start, alone on the stack</source>
        <translation>  pradėti nuo pradžios, vienintelės dėkle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  under the limit: push a neighbour not entered</source>
        <translation>  žemiau ribos: įdėti neaplankytą kaimyną</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>    (or entered deeper before this round)</source>
        <translation>    (ar aplankytą giliau prieš šį ratą)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  else: back to the cell below</source>
        <translation>  kitaip: grįžti į langelį žemiau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  stack empty: next round if the limit cut any</source>
        <translation>  dėklas tuščias: kitas ratas, jei riba ką nukirto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no path: a round cut nothing off</source>
        <translation>kelio nėra: ratas nieko nenukirto</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>stand on the start facing right</source>
        <translation>stovėti pradžioje, žiūrėti dešinėn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>until at the destination (then arrive):</source>
        <translation>kol ne tiksle (tada atvykti):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  turn left if it can, else go straight,</source>
        <translation>  sukti kairėn, jei gali, kitaip eiti tiesiai,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  else turn right, else turn back;</source>
        <translation>  kitaip sukti dešinėn, kitaip apsisukti;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  move one cell</source>
        <translation>  žengti vieną langelį</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  back on a cell facing the same way: circle</source>
        <translation>  vėl tame pačiame langelyje ir kryptimi: ratas</translation>
    </message>
</context>
<context>
    <name>RaceAnimationDialog</name>
    <message>
        <location filename="../resources/RaceAnimationDialog.ui" line="+5"/>
        <source>Export the race as an animation</source>
        <translation>Eksportuoti lenktynes kaip animaciją</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Race steps</source>
        <translation>Lenktynių žingsniai</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;All steps</source>
        <translation>&amp;Visi žingsniai</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;From step</source>
        <translation>&amp;Nuo žingsnio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First step</source>
        <translation>Pirmas žingsnis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;to</source>
        <translation>&amp;iki</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last step</source>
        <translation>Paskutinis žingsnis</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>S&amp;peed</source>
        <translation>&amp;Greitis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cell side</source>
        <translation>&amp;Langelio kraštinė</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> pixels</source>
        <translation> px</translation>
    </message>
    <message>
        <location filename="../ui/race/RaceAnimationDialog.cpp" line="+15"/>
        <source>&amp;All steps (0 to %1)</source>
        <translation>&amp;Visi žingsniai (nuo 0 iki %1)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Export…</source>
        <translation>&amp;Eksportuoti…</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Frames of %1 x %2 pixels</source>
        <translation>Kadrai %1 x %2 pikselių</translation>
    </message>
</context>
<context>
    <name>RacePane</name>
    <message>
        <location filename="../resources/RacePane.ui" line="+12"/>
        <source>Search</source>
        <translation>Paieška</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The search this pane races</source>
        <translation>Paieška, kuri lenktyniauja šiame skydelyje</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Distance ordering</source>
        <translation>Rikiavimas pagal atstumą</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Depth-first: try the neighbours nearest the destination first</source>
        <translation>Paieška į gylį: pirma bandyti kaimynus, artimiausius tikslui</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loop elimination</source>
        <translation>Kilpų šalinimas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Depth-first: cut the small loops out of the path found</source>
        <translation>Paieška į gylį: iškirpti mažas kilpas iš rasto kelio</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Race pane picture</source>
        <translation>Lenktynių skydelio paveikslas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Double-click (or Enter) to open this search in the search inspector at this step</source>
        <translation>Dukart spustelėkite (arba paspauskite Enter), kad atvertumėte šią paiešką paieškos inspektoriuje ties šiuo žingsniu</translation>
    </message>
    <message>
        <location filename="../ui/race/RacePane.cpp" line="+67"/>
        <source>Searching…</source>
        <translation>Ieškoma…</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Too many steps to keep for the race. Cells expanded: %L1, largest frontier: %L2, %3</source>
        <translation>Per daug žingsnių, kad juos būtų galima įsiminti lenktynėms. Išplėsta langelių: %L1, didžiausias frontas: %L2, %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no path</source>
        <translation>kelio nėra</translation>
    </message>
    <message numerus="yes">
        <location line="-1"/>
        <source>path of %Ln step(s)</source>
        <translation>
            <numerusform>kelias iš %Ln žingsnio</numerusform>
            <numerusform>kelias iš %Ln žingsnių</numerusform>
            <numerusform>kelias iš %Ln žingsnių</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cells expanded: %L1 · frontier: %L2 now, %L3 at most</source>
        <translation>Išplėsta langelių: %L1 · frontas: dabar %L2, daugiausia %L3</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>Path: %Ln step(s)</source>
        <translation>
            <numerusform>Kelias: %Ln žingsnis</numerusform>
            <numerusform>Kelias: %Ln žingsniai</numerusform>
            <numerusform>Kelias: %Ln žingsnių</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>done after %Ln</source>
        <translation>
            <numerusform>baigė po %Ln žingsnio</numerusform>
            <numerusform>baigė po %Ln žingsnių</numerusform>
            <numerusform>baigė po %Ln žingsnių</numerusform>
        </translation>
    </message>
    <message>
        <location line="-3"/>
        <source>No path</source>
        <translation>Kelio nėra</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>distance ordering</source>
        <translation>rikiavimas pagal atstumą</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>table order</source>
        <translation>nustatyta tvarka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>loop elimination</source>
        <translation>kilpų šalinimas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>no loop elimination</source>
        <translation>be kilpų šalinimo</translation>
    </message>
</context>
<context>
    <name>RaceRanking</name>
    <message>
        <location filename="../ui/race/RaceRanking.cpp" line="+114"/>
        <source>No search found a path: the destination cannot be reached from the start.</source>
        <translation>Nė viena paieška nerado kelio: iš pradžios tikslo pasiekti neįmanoma.</translation>
    </message>
    <message numerus="yes">
        <location line="-9"/>
        <source>No search found a path, though the destination can be reached in %Ln step(s).</source>
        <translation>
            <numerusform>Nė viena paieška nerado kelio, nors tikslą galima pasiekti per %Ln žingsnį.</numerusform>
            <numerusform>Nė viena paieška nerado kelio, nors tikslą galima pasiekti per %Ln žingsnius.</numerusform>
            <numerusform>Nė viena paieška nerado kelio, nors tikslą galima pasiekti per %Ln žingsnių.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No search found a path: the destination cannot be reached from the start within the search region.</source>
        <translation>Nė viena paieška nerado kelio: paieškos srityje iš pradžios tikslo pasiekti neįmanoma.</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>%1 found a shortest path after %L2 cell(s)</source>
        <translation>
            <numerusform>%1: rastas trumpiausias kelias, ištirta langelių: %L2</numerusform>
            <numerusform>%1: rastas trumpiausias kelias, ištirta langelių: %L2</numerusform>
            <numerusform>%1: rastas trumpiausias kelias, ištirta langelių: %L2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1 found a path of %L2 steps after %L3 cell(s)</source>
        <translation>
            <numerusform>%1: rastas kelias (žingsnių: %L2), ištirta langelių: %L3</numerusform>
            <numerusform>%1: rastas kelias (žingsnių: %L2), ištirta langelių: %L3</numerusform>
            <numerusform>%1: rastas kelias (žingsnių: %L2), ištirta langelių: %L3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>%1. %2 found none after %L3 cell(s).</source>
        <translation>
            <numerusform>%1. %2: kelio nerasta, ištirta langelių: %L3.</numerusform>
            <numerusform>%1. %2: kelio nerasta, ištirta langelių: %L3.</numerusform>
            <numerusform>%1. %2: kelio nerasta, ištirta langelių: %L3.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1. %2 needed %L3.</source>
        <translation>%1. %2: prireikė langelių: %L3.</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1. %2 needed only %L3 cell(s), but its path is %L4 steps longer.</source>
        <translation>
            <numerusform>%1. %2: ištirta tik langelių: %L3, bet kelias ilgesnis; perteklius – %L4.</numerusform>
            <numerusform>%1. %2: ištirta tik langelių: %L3, bet kelias ilgesnis; perteklius – %L4.</numerusform>
            <numerusform>%1. %2: ištirta tik langelių: %L3, bet kelias ilgesnis; perteklius – %L4.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1. %2 did as well.</source>
        <translation>%1. %2 pasirodė taip pat gerai.</translation>
    </message>
</context>
<context>
    <name>RaceSearches</name>
    <message>
        <location filename="../resources/RaceSearches.ui" line="+6"/>
        <source>Race searches</source>
        <translation>Paieškų lenktynės</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Searches:</source>
        <translation>&amp;Paieškos:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Searches in the race</source>
        <translation>Paieškos lenktynėse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>How many searches race side by side</source>
        <translation>Kiek paieškų lenktyniauja greta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Region:</source>
        <translation>&amp;Sritis:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Region</source>
        <translation>Sritis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Where every search may go</source>
        <translation>Kur gali eiti kiekviena paieška</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Legend</source>
        <translation>Legenda</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Race step</source>
        <translation>Lenktynių žingsnis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Step of the race: one cell expanded by every search</source>
        <translation>Lenktynių žingsnis: kiekviena paieška išplečia po vieną langelį</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>|&lt;</source>
        <translation>|&lt;</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>First step</source>
        <translation>Pirmas žingsnis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>First step (Home)</source>
        <translation>Pirmas žingsnis (Home)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Step back</source>
        <translation>Žingsnis atgal</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Step back (Left)</source>
        <translation>Žingsnis atgal (rodyklė kairėn)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play</source>
        <translation>Leisti</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Play or pause (Space)</source>
        <translation>Leisti arba pristabdyti (tarpas)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Step forward</source>
        <translation>Žingsnis pirmyn</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Step forward (Right)</source>
        <translation>Žingsnis pirmyn (rodyklė dešinėn)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&gt;|</source>
        <translation>&gt;|</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last step</source>
        <translation>Paskutinis žingsnis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last step (End)</source>
        <translation>Paskutinis žingsnis (End)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>S&amp;peed:</source>
        <translation>&amp;Greitis:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speed</source>
        <translation>Greitis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Race steps per second when playing</source>
        <translation>Kiek lenktynių žingsnių per sekundę rodoma leidžiant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sa&amp;ve picture…</source>
        <translation>Įrašyti pa&amp;veikslą…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save picture</source>
        <translation>Įrašyti paveikslą</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the window&apos;s picture at this step as PNG (Ctrl+S)</source>
        <translation>Įrašyti šio žingsnio lango paveikslą PNG formatu (Ctrl+S)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export animation</source>
        <translation>Eksportuoti animaciją</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Write the race as an animated GIF, for a slide</source>
        <translation>Įrašyti lenktynes kaip animuotą GIF, skaidrei</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>E&amp;xport animation…</source>
        <translation>Eksp&amp;ortuoti animaciją…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ranking</source>
        <translation>Reitingas</translation>
    </message>
</context>
<context>
    <name>RaceSearchesForm</name>
    <message>
        <location filename="../ui/race/RaceSearchesForm.cpp" line="+41"/>
        <source>Search region</source>
        <translation>Paieškos sritis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Whole maze</source>
        <translation>Visas labirintas</translation>
    </message>
    <message>
        <location filename="../ui/race/RaceRanking.cpp" line="-102"/>
        <source>Search</source>
        <translation>Paieška</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Found</source>
        <translation>Rasta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Path length</source>
        <translation>Kelio ilgis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shortest</source>
        <translation>Trumpiausias</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cells expanded</source>
        <translation>Išplėsta langelių</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Largest frontier</source>
        <translation>Didžiausias frontas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Steps to finish</source>
        <translation>Žingsnių iki pabaigos</translation>
    </message>
    <message>
        <location filename="../ui/race/RaceSearchesForm.cpp" line="+144"/>
        <source>From (%1,%2) to (%3,%4)</source>
        <translation>Nuo (%1,%2) iki (%3,%4)</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Step %L1 of %L2</source>
        <translation>Žingsnis %L1 iš %L2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The ranking shows once every search has finished (End jumps there).</source>
        <translation>Reitingas bus parodytas, kai visos paieškos baigs (klavišas End nušoka ten).</translation>
    </message>
    <message>
        <location filename="../ui/race/RaceRanking.cpp" line="+8"/>
        <source>yes</source>
        <translation>taip</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no</source>
        <translation>ne</translation>
    </message>
    <message>
        <location filename="../ui/race/RaceSearchesForm.cpp" line="-242"/>
        <source>This race ran on an earlier maze: the maze has changed since. Search again in the main window to race on it.</source>
        <translation>Šios lenktynės vyko ankstesniame labirinte: nuo tada labirintas pasikeitė. Ieškokite iš naujo pagrindiniame lange, kad lenktynės vyktų jame.</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>No start and destination yet. Choose Mode &gt; Orvanta and click a start cell and a destination cell, or open an example from File &gt; Examples and press “Race searches on them”; the race then runs on them.</source>
        <translation>Pradžios ir tikslo dar nėra. Pasirinkite Režimas &gt; Orvanta ir spustelėkite pradžios ir tikslo langelius arba atverkite pavyzdį per Failas &gt; Pavyzdžiai ir paspauskite „Paieškų lenktynės su jais“; tada lenktynės vyks tarp jų.</translation>
    </message>
    <message>
        <location line="+188"/>
        <source>Save the race&apos;s picture</source>
        <translation>Įrašyti lenktynių paveikslą</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PNG pictures (*.png)</source>
        <translation>PNG paveikslai (*.png)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The picture could not be saved to %1.</source>
        <translation>Paveikslo nepavyko įrašyti į %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The animation was written to %1.</source>
        <translation>Animacija įrašyta į %1.</translation>
    </message>
</context>
<context>
    <name>ReplayDescription</name>
    <message>
        <location filename="../ui/inspector/StepWords.cpp" line="+9"/>
        <source>left</source>
        <translation>kairėn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>up</source>
        <translation>aukštyn</translation>
    </message>
    <message>
        <location filename="../ui/inspector/StepPanel.cpp" line="-145"/>
        <location filename="../ui/inspector/StepWords.cpp" line="+1"/>
        <source>right</source>
        <translation>dešinėn</translation>
    </message>
    <message>
        <location filename="../ui/inspector/StepWords.cpp" line="+1"/>
        <source>down</source>
        <translation>žemyn</translation>
    </message>
    <message numerus="yes">
        <location filename="../ui/inspector/StepPanel.cpp" line="+3"/>
        <location filename="../ui/inspector/StepWords.cpp" line="+16"/>
        <source>%Ln step(s)</source>
        <translation>
            <numerusform>%Ln žingsnis</numerusform>
            <numerusform>%Ln žingsniai</numerusform>
            <numerusform>%Ln žingsnių</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../ui/inspector/StepWords.cpp" line="+5"/>
        <source>%Ln cell(s)</source>
        <translation>
            <numerusform>%Ln langelis</numerusform>
            <numerusform>%Ln langeliai</numerusform>
            <numerusform>%Ln langelių</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../ui/inspector/DepthFirstWords.cpp" line="+16"/>
        <source>push %1</source>
        <translation>įdėti %1 į dėklą</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>from %1 try %2: push %3, distance %4; no more directions to try at %1</source>
        <translation>iš %1 bandyti %2: įdėti %3 į dėklą, atstumas %4; ties %1 nebeliko neišbandytų krypčių</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>from %1 try %2: push %3, distance %4; %n more direction(s) to try at %1</source>
        <translation>
            <numerusform>iš %1 bandyti %2: įdėti %3 į dėklą, atstumas %4; ties %1 dar liko %n neišbandyta kryptis</numerusform>
            <numerusform>iš %1 bandyti %2: įdėti %3 į dėklą, atstumas %4; ties %1 dar liko %n neišbandytos kryptys</numerusform>
            <numerusform>iš %1 bandyti %2: įdėti %3 į dėklą, atstumas %4; ties %1 dar liko %n neišbandytų krypčių</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>from %1 try %2: push %3; no more directions to try at %1</source>
        <translation>iš %1 bandyti %2: įdėti %3 į dėklą; ties %1 nebeliko neišbandytų krypčių</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>from %1 try %2: push %3; %n more direction(s) to try at %1</source>
        <translation>
            <numerusform>iš %1 bandyti %2: įdėti %3 į dėklą; ties %1 dar liko %n neišbandyta kryptis</numerusform>
            <numerusform>iš %1 bandyti %2: įdėti %3 į dėklą; ties %1 dar liko %n neišbandytos kryptys</numerusform>
            <numerusform>iš %1 bandyti %2: įdėti %3 į dėklą; ties %1 dar liko %n neišbandytų krypčių</numerusform>
        </translation>
    </message>
    <message>
        <location line="+23"/>
        <source>nothing more to try at %1: back to %2</source>
        <translation>ties %1 nebėra ką bandyti: grįžti į %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>arrive at %1: the stack is the path, %2</source>
        <translation>atvykti į %1: dėklas – tai kelias, %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>no path: every cell the start can reach has been tried, and the stack is empty</source>
        <translation>kelio nėra: išbandyti visi langeliai, kuriuos galima pasiekti iš pradžios, ir dėklas tuščias</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>loop elimination, pass %1: %2 is next to %3, so the %4 between them are cut out</source>
        <translation>kilpų šalinimas, peržiūra %1: %2 yra šalia %3, todėl tarp jų iškerpama: %4</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>loop elimination, pass %1 finds no shortcut: the final path has %2</source>
        <translation>kilpų šalinimas, peržiūra %1 sutrumpinimų neranda: galutinio kelio ilgis – %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>loop elimination, pass %1 ends: %2 become %3</source>
        <translation>kilpų šalinimas, peržiūra %1 baigta: buvo %2, liko %3</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>tried, a dead end</source>
        <translation>išbandyta, aklavietė</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>visited already</source>
        <translation>jau aplankytas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>to try</source>
        <translation>dar reikia išbandyti</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Pushes: %L1
Backtracks: %L2
On the stack: %3
Most on the stack: %4</source>
        <translation>Įdėjimai: %L1
Grįžimai atgal: %L2
Dėkle: %3
Daugiausia dėkle: %4</translation>
    </message>
    <message>
        <location line="+13"/>
        <location filename="../ui/inspector/StepPanel.cpp" line="-7"/>
        <source>Directions at %1, nearest the destination first:</source>
        <translation>Kryptys ties %1, artimiausia tikslui pirma:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Directions at %1, in the fixed order:</source>
        <translation>Kryptys ties %1, nustatyta tvarka:</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../ui/inspector/StepPanel.cpp" line="+2"/>
        <source>%1. %2 (distance %3): %4</source>
        <translation>%1. %2 (atstumas %3): %4</translation>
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
        <translation>atstumas %1</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>depth %1</source>
        <translation>gylis %1</translation>
    </message>
    <message>
        <location filename="../ui/inspector/StepWords.cpp" line="+11"/>
        <source>moves there</source>
        <translation>eina ten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>added</source>
        <translation>įrašytas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>reached with a smaller g: updated</source>
        <translation>pasiektas su mažesniu g: atnaujintas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>reached by the other side: the sides meet</source>
        <translation>pasiektas kitos pusės: pusės susitinka</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a wall</source>
        <translation>siena</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>entered already</source>
        <translation>jau aplankytas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>taken already</source>
        <translation>jau paimtas</translation>
    </message>
    <message>
        <location filename="../ui/inspector/StepPanel.cpp" line="+3"/>
        <location filename="../ui/inspector/StepWords.cpp" line="+15"/>
        <source>outside the search region</source>
        <translation>už paieškos srities</translation>
    </message>
    <message>
        <location filename="../ui/inspector/StepWords.cpp" line="+2"/>
        <source>outside the grid</source>
        <translation>už tinklelio ribų</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not tried</source>
        <translation>nebandytas</translation>
    </message>
    <message>
        <location filename="../ui/inspector/ReplayDescription.cpp" line="+21"/>
        <source>%1 and %2</source>
        <translation>%1 ir %2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>add %1</source>
        <translation>įrašyti %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>update %1</source>
        <translation>atnaujinti %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the other side has reached %1</source>
        <translation>kita pusė jau pasiekė %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>nothing new to add</source>
        <translation>nėra ko naujo įrašyti</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the destination&apos;s side</source>
        <translation>tikslo pusė</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the start&apos;s side</source>
        <translation>pradžios pusė</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>turn left</source>
        <translation>pasukti kairėn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>go straight</source>
        <translation>eiti tiesiai</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>turn right</source>
        <translation>pasukti dešinėn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>turn back</source>
        <translation>apsisukti</translation>
    </message>
    <message>
        <location filename="../ui/inspector/DepthFirstWords.cpp" line="-103"/>
        <location filename="../ui/inspector/ReplayDescription.cpp" line="+10"/>
        <source>start at %1, the only cell on the stack</source>
        <translation>pradėti nuo %1, vienintelio langelio dėkle</translation>
    </message>
    <message>
        <location filename="../ui/inspector/ReplayDescription.cpp" line="+2"/>
        <source>stand on the start %1 facing right, the left hand on the wall</source>
        <translation>stovėti pradžioje %1, žiūrėti dešinėn, kairė ranka ant sienos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>add %1 to the queue of %2</source>
        <translation>įrašyti %1 į eilę (%2)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 takes %2: %3; %4</source>
        <translation>%1 ima %2: %3; %4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>take %1: %2; %3</source>
        <translation>paimti %1: %2; %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>push %1, %2</source>
        <translation>įdėti %1 į dėklą, %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>try %1: push %2, %3</source>
        <translation>bandyti %1: įdėti %2 į dėklą, %3</translation>
    </message>
    <message>
        <location filename="../ui/inspector/DepthFirstWords.cpp" line="+7"/>
        <location filename="../ui/inspector/ReplayDescription.cpp" line="+6"/>
        <source>nothing more to try: the stack is empty</source>
        <translation>nebėra ką bandyti: dėklas tuščias</translation>
    </message>
    <message>
        <location filename="../ui/inspector/ReplayDescription.cpp" line="+1"/>
        <source>nothing more to try: back to %1</source>
        <translation>nebėra ką bandyti: grįžti į %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a new round with depth limit %1: start at %2</source>
        <translation>naujas ratas su gylio riba %1: pradėti nuo %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 and move to %2, now facing %3</source>
        <translation>%1 ir žengti į %2; dabar žiūri %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>move</source>
        <translation>eiti toliau</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the sides meet</source>
        <translation>pusės susitinka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the sides meet: %1 is next to %2, which the other side reached</source>
        <translation>pusės susitinka: %1 yra šalia %2, kurį pasiekė kita pusė</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>arrive at %1: the path has %2</source>
        <translation>atvykti į %1: kelio ilgis – %2</translation>
    </message>
    <message>
        <location filename="../ui/inspector/SearchTexts.cpp" line="-32"/>
        <source>no path: a round cut nothing off</source>
        <translation>kelio nėra: ratas nieko nenukirto</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>no path: the start is walled in</source>
        <translation>kelio nėra: pradžia apsupta sienų</translation>
    </message>
    <message>
        <location filename="../ui/inspector/StepWords.cpp" line="-17"/>
        <source>in the open set already</source>
        <translation>jau yra atvirojoje aibėje</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>in the stack already</source>
        <translation>jau yra dėkle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>in a queue already</source>
        <translation>jau yra vienoje eilėje</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>in the queue already</source>
        <translation>jau yra eilėje</translation>
    </message>
    <message>
        <location filename="../ui/inspector/ReplayDescription.cpp" line="-41"/>
        <source>add the start %1 to the open set: %2</source>
        <translation>įrašyti pradžią %1 į atvirąją aibę: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>add the start %1 to the queue: %2</source>
        <translation>įrašyti pradžią %1 į eilę: %2</translation>
    </message>
    <message>
        <location filename="../ui/inspector/SearchTexts.cpp" line="-89"/>
        <location line="+21"/>
        <source>no path: the open set is empty</source>
        <translation>kelio nėra: atviroji aibė tuščia</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>no path: the stack is empty</source>
        <translation>kelio nėra: dėklas tuščias</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>no path: a queue is empty</source>
        <translation>kelio nėra: viena eilė tuščia</translation>
    </message>
    <message>
        <location line="-61"/>
        <source>no path: the queue is empty</source>
        <translation>kelio nėra: eilė tuščia</translation>
    </message>
    <message>
        <location filename="../ui/inspector/ReplayDescription.cpp" line="+42"/>
        <source>back on %1 facing the same way: it walks in a circle, and the destination is not on the walls it follows</source>
        <translation>vėl ties %1, žiūri ta pačia kryptimi: sekėjas eina ratu, o tikslas nėra prie sienų, kurias jis seka</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>loop elimination: a shortcut</source>
        <translation>kilpų šalinimas: sutrumpinimas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>loop elimination: %1 is next to %2, so the cells between them are cut out</source>
        <translation>kilpų šalinimas: %1 yra šalia %2, todėl langeliai tarp jų iškerpami</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>loop elimination: a pass ends, the path has %1</source>
        <translation>kilpų šalinimas: peržiūra baigta, kelio ilgis – %1</translation>
    </message>
    <message>
        <location filename="../ui/inspector/SearchTexts.cpp" line="-25"/>
        <source>Depth-first</source>
        <translation>Paieška į gylį</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Breadth-first</source>
        <translation>Paieška į plotį</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>A*</source>
        <translation>A*</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Greedy best-first</source>
        <translation>Godžioji paieška</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Bidirectional breadth-first</source>
        <translation>Dvikryptė paieška į plotį</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Iterative deepening</source>
        <translation>Iteratyvusis gilinimas</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Wall follower (left hand)</source>
        <translation>Sienos sekimas (kaire ranka)</translation>
    </message>
    <message>
        <location filename="../ui/inspector/ReplayDescription.cpp" line="+16"/>
        <source>%1, distance ordering off, loop elimination off</source>
        <translation>%1, rikiavimas pagal atstumą išjungtas, kilpų šalinimas išjungtas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, distance ordering off, loop elimination on</source>
        <translation>%1, rikiavimas pagal atstumą išjungtas, kilpų šalinimas įjungtas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, distance ordering on, loop elimination off</source>
        <translation>%1, rikiavimas pagal atstumą įjungtas, kilpų šalinimas išjungtas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, distance ordering on, loop elimination on</source>
        <translation>%1, rikiavimas pagal atstumą įjungtas, kilpų šalinimas įjungtas</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1, whole maze</source>
        <translation>%1, visas labirintas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, search region</source>
        <translation>%1, paieškos sritis</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Step %L1 of %L2: %3</source>
        <translation>Žingsnis %L1 iš %L2: %3</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Moves: %L1
Cells stood on: %L2
Hand: left, on the wall</source>
        <translation>Ėjimai: %L1
Aplankyti langeliai: %L2
Ranka: kairė, ant sienos</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>In the open set: %1</source>
        <translation>Atvirojoje aibėje: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In the stack: %1</source>
        <translation>Dėkle: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In the queues: %1</source>
        <translation>Eilėse: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In the queue: %1</source>
        <translation>Eilėje: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cells expanded: %L1</source>
        <translation>Išplėsta langelių: %L1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cells added: %L1</source>
        <translation>Įrašyta langelių: %L1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Largest frontier: %1</source>
        <translation>Didžiausias frontas: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>
Depth limit: %L1</source>
        <translation>
Gylio riba: %L1</translation>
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
Žiūri: %1</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Neighbours tried:
</source>
        <translation>Išbandyti kaimynai:
</translation>
    </message>
    <message>
        <location filename="../ui/inspector/SearchTexts.cpp" line="-129"/>
        <location line="+110"/>
        <source>S&amp;tack, top first (number: cell):</source>
        <translation>&amp;Dėklas, viršus pirma (numeris: langelis):</translation>
    </message>
    <message>
        <location line="-87"/>
        <source>&amp;Queue, front first:</source>
        <translation>&amp;Eilė, priekis pirma:</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>&amp;Queues, front first (start&apos;s side, then destination&apos;s):</source>
        <translation>&amp;Eilės, priekis pirma (pradžios pusė, tada tikslo):</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>&amp;Open set, next taken first:</source>
        <translation>&amp;Atviroji aibė, kitas paimamas pirma:</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&amp;Open set, nearest the destination first:</source>
        <translation>&amp;Atviroji aibė, artimiausias tikslui pirma:</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>The wall follower keeps no frontier: only its hand and heading.</source>
        <translation>Sienos sekėjas neturi fronto: tik ranką ir kryptį.</translation>
    </message>
    <message>
        <location filename="../ui/inspector/ReplayDescription.cpp" line="+23"/>
        <source>  (destination&apos;s side)</source>
        <translation>  (tikslo pusė)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  (start&apos;s side)</source>
        <translation>  (pradžios pusė)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>... and %1 more</source>
        <translation>... ir dar %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No path: the wall follower walks in a circle.</source>
        <translation>Kelio nėra: sienos sekėjas eina ratu.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No path: the destination cannot be reached from the start.</source>
        <translation>Kelio nėra: tikslo negalima pasiekti iš pradžios.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Path found: %1
</source>
        <translation>Rastas kelias: %1
</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>After loop elimination: %1
</source>
        <translation>Po kilpų šalinimo: %1
</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Loop elimination off: it stays %1
</source>
        <translation>Kilpų šalinimas išjungtas: lieka %1
</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Shortest possible: %1
</source>
        <translation>Trumpiausias galimas: %1
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The path is as short as it can be.</source>
        <translation>Kelias trumpiausias, koks tik gali būti.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ui/inspector/StepPanel.cpp" line="+1"/>
        <source>The path is %1 longer than it has to be.</source>
        <translation>Kelias ilgesnis, nei reikia; perteklius – %1.</translation>
    </message>
</context>
<context>
    <name>ReplayPicture</name>
    <message>
        <location filename="../ui/inspector/SearchTexts.cpp" line="-128"/>
        <location line="+110"/>
        <location filename="../ui/inspector/TrailLegend.cpp" line="+101"/>
        <source>on the stack</source>
        <translation>dėkle</translation>
    </message>
    <message>
        <location line="-68"/>
        <location line="+21"/>
        <source>in the open set</source>
        <translation>atvirojoje aibėje</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>in the queue</source>
        <translation>eilėje</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>numbers: distance from the start</source>
        <translation>skaičiai: atstumas nuo pradžios</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>numbers: distance from the start; on the destination&apos;s side, from the destination</source>
        <translation>skaičiai: atstumas nuo pradžios; tikslo pusėje – nuo tikslo</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>stood on</source>
        <translation>aplankyti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>where it stands, facing the wedge</source>
        <translation>kur stovi, žiūri smaigalio kryptimi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its walk to the destination</source>
        <translation>jo kelias iki tikslo</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>in the start&apos;s queue</source>
        <translation>pradžios eilėje</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>taken by the start&apos;s side</source>
        <translation>paimti pradžios pusės</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>in the destination&apos;s queue</source>
        <translation>tikslo eilėje</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>taken by the destination&apos;s side</source>
        <translation>paimti tikslo pusės</translation>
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
        <translation>dabartinis langelis</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>start, destination</source>
        <translation>pradžia, tikslas</translation>
    </message>
    <message>
        <location filename="../ui/inspector/SearchTexts.cpp" line="-65"/>
        <source>where the sides met</source>
        <translation>kur pusės susitiko</translation>
    </message>
    <message>
        <location line="-85"/>
        <location line="+22"/>
        <location line="+19"/>
        <location line="+21"/>
        <location line="+24"/>
        <location line="+23"/>
        <source>path found</source>
        <translation>rastas kelias</translation>
    </message>
    <message>
        <location line="-112"/>
        <location line="+110"/>
        <source>entered and left</source>
        <translation>aplankyti ir palikti</translation>
    </message>
    <message>
        <location line="-87"/>
        <location line="+19"/>
        <location line="+21"/>
        <source>taken</source>
        <translation>paimti</translation>
    </message>
    <message>
        <location line="-61"/>
        <location line="+152"/>
        <source>path found, before elimination</source>
        <translation>rastas kelias prieš šalinimą</translation>
    </message>
    <message>
        <location line="-109"/>
        <source>numbers: g+h above f</source>
        <translation>skaičiai: g+h virš f</translation>
    </message>
    <message>
        <location filename="../ui/inspector/ReplayLegend.cpp" line="-159"/>
        <source>numbers: left out, as the cells are too small on paper to read them</source>
        <translation>skaičiai: praleisti, nes popieriuje langeliai per maži jiems perskaityti</translation>
    </message>
    <message>
        <source>white box: write the cell&apos;s number in it</source>
        <translation>baltas kvadratėlis: įrašyk jame langelio skaičių</translation>
    </message>
    <message>
        <location line="+167"/>
        <source>numbers: f = g+h (g and h are left out on paper, where they would be too small to read)</source>
        <translation>skaičiai: f = g+h (g ir h popieriuje praleisti, nes būtų per smulkūs perskaityti)</translation>
    </message>
    <message>
        <location filename="../ui/inspector/SearchTexts.cpp" line="+21"/>
        <source>numbers: distance to the destination</source>
        <translation>skaičiai: atstumas iki tikslo</translation>
    </message>
    <message>
        <location line="-62"/>
        <location line="+109"/>
        <source>numbers: depth</source>
        <translation>skaičiai: gylis</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>on the stack, numbered</source>
        <translation>dėkle, sunumeruoti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>entered and abandoned</source>
        <translation>aplankyti ir palikti</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>shortcut of the loop elimination</source>
        <translation>kilpų šalinimo sutrumpinimas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>final path</source>
        <translation>galutinis kelias</translation>
    </message>
    <message>
        <location filename="../ui/inspector/ReplayLegend.cpp" line="+105"/>
        <source>Cells expanded: each counts at the step that works on it, none at the first step</source>
        <translation>Išplėsti langeliai: kiekvienas skaičiuojamas tame žingsnyje, kuris jį apdoroja, pirmame žingsnyje – nė vieno</translation>
    </message>
</context>
<context>
    <name>SaveLesson</name>
    <message>
        <location filename="../ui/mainwindow/SaveLesson.cpp" line="+18"/>
        <source>Save</source>
        <translation>Įrašyti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This maze has pathways that cost more than 1 to enter. A maze text file (.txt) cannot keep costs: every pathway would be saved at cost 1.

Save it as a lesson file instead?</source>
        <translation>Šiame labirinte yra takų, į kuriuos įžengti kainuoja daugiau nei 1. Labirinto tekstinis failas (.txt) kainų išlaikyti negali: kiekvienas takas būtų įrašytas su kaina 1.

Ar įrašyti jį kaip pamokos failą?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save lesson…</source>
        <translation>Įrašyti pamoką…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as text file</source>
        <translation>Įrašyti kaip tekstinį failą</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Lesson files (*.orvanta)</source>
        <translation>Pamokų failai (*.orvanta)</translation>
    </message>
</context>
<context>
    <name>TApieForma</name>
    <message>
        <location filename="../resources/TApieForma.ui" line="+20"/>
        <source>About</source>
        <translation>Apie</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Running creature</source>
        <translation>Bėgantis žvėrelis</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Orvanta v.1.1</source>
        <translation>Orvanta v.1.1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Description</source>
        <translation>Aprašymas</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Email:</source>
        <translation>El. p.:</translation>
    </message>
    <message>
        <location filename="../ui/dialogs/TApieForma.cpp" line="+97"/>
        <source>Path finding algorithms are used for robotic navigation, route optimization and other applications.</source>
        <translation>Kelio paieškos algoritmai naudojami robotų navigacijai, maršrutams optimizuoti ir kitur.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The program demonstrates Orvanta. It uses Depth-First Search algorithm with Backtracking and has two optional heuristic optimizations: Least Square Method for direction estimation at every search tree node and elimination of small loops.</source>
        <translation>Programa demonstruoja „Orvanta“. Ji naudoja paieškos į gylį algoritmą su grįžimu atgal ir turi dvi pasirenkamas euristines optimizacijas: mažiausių kvadratų metodą krypčiai įvertinti kiekviename paieškos medžio mazge ir mažų kilpų šalinimą.</translation>
    </message>
</context>
<context>
    <name>TNustatymaiForm</name>
    <message>
        <location filename="../resources/TNustatymaiForm.ui" line="+20"/>
        <source>Program settings</source>
        <translation>Programos nuostatos</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Use apriori knowledge about final destination point</source>
        <translation>Naudoti išankstines žinias apie tikslo tašką</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Use elimination of small loops in the path</source>
        <translation>Šalinti mažas kilpas kelyje</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+13"/>
        <source>Movement speed</source>
        <translation>Ėjimo greitis</translation>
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
        <translation>Kadrų greitis</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>OK</source>
        <translation>Gerai</translation>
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
        <translation>Labirintas</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>File</source>
        <translation>Failas</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Edit</source>
        <translation>Taisa</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Mode</source>
        <translation>Režimas</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Options</source>
        <translation>Parinktys</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Tools</source>
        <translation>Įrankiai</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Help</source>
        <translation>Pagalba</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>New</source>
        <translation>Naujas</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open</source>
        <translation>Atverti</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save</source>
        <translation>Įrašyti</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open lesson…</source>
        <translation>Atverti pamoką…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save lesson…</source>
        <translation>Įrašyti pamoką…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save picture…</source>
        <translation>Įrašyti paveikslą…</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../ui/mainwindow/TPagrindineForm.cpp" line="+269"/>
        <source>Undo</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../ui/mainwindow/TPagrindineForm.cpp" line="+0"/>
        <source>Redo</source>
        <translation>Grąžinti</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Generate maze…</source>
        <translation>Sukurti labirintą…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Exit</source>
        <translation>Baigti</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Map editor</source>
        <translation>Žemėlapio rengyklė</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Program settings</source>
        <translation>Programos nuostatos</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Texture settings</source>
        <translation>Tekstūrų nuostatos</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>About</source>
        <translation>Apie</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Getting started</source>
        <translation>Pirmieji žingsniai</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Search inspector</source>
        <translation>Paieškos inspektorius</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Compare heuristics</source>
        <translation>Palyginti euristikas</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Race searches…</source>
        <translation>Paieškų lenktynės…</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow/TPagrindineForm.cpp" line="-201"/>
        <source>PNG images (*.png)</source>
        <translation>PNG paveikslai (*.png)</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Maze TXT Files (*.txt);;Maze TXT Files (*.txt)</source>
        <translation>Labirinto TXT failai (*.txt);;Labirinto TXT failai (*.txt)</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>Cannot write the picture to %1</source>
        <translation>Nepavyko įrašyti paveikslo į %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Redo stroke</source>
        <translation>Grąžinti piešimą</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Undo stroke</source>
        <translation>Atšaukti piešimą</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Redo New</source>
        <translation>Grąžinti „Naujas“</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Undo New</source>
        <translation>Atšaukti „Naujas“</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Redo Open</source>
        <translation>Grąžinti „Atverti“</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Undo Open</source>
        <translation>Atšaukti „Atverti“</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Redo Generate</source>
        <translation>Grąžinti „Sukurti labirintą“</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Undo Generate</source>
        <translation>Atšaukti „Sukurti labirintą“</translation>
    </message>
</context>
<context>
    <name>TTeksturuForm</name>
    <message>
        <location filename="../resources/TTeksturuForm.ui" line="+20"/>
        <source>Texture settings</source>
        <translation>Tekstūrų nuostatos</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Wall</source>
        <translation>Siena</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Pathway</source>
        <translation>Takas</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>Pathway texture</source>
        <translation>Tako tekstūra</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Chosen pathway texture</source>
        <translation>Pasirinkta tako tekstūra</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Wall texture</source>
        <translation>Sienos tekstūra</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Chosen wall texture</source>
        <translation>Pasirinkta sienos tekstūra</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cancel</source>
        <translation>Atsisakyti</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <location filename="../ui/dialogs/TTeksturuForm.cpp" line="+53"/>
        <source>Pathway texture %1</source>
        <translation>Tako tekstūra %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wall texture %1</source>
        <translation>Sienos tekstūra %1</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <location filename="../build/i18n/WebPageTexts.cpp" line="+2"/>
        <source>This view is not part of this copy of the page.</source>
        <translation>Šio vaizdo šioje puslapio kopijoje nėra.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A maze has 1 to %1 columns and 1 to %1 rows.</source>
        <translation>Labirinte gali būti nuo 1 iki %1 stulpelių ir nuo 1 iki %1 eilučių.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This maze has cells other than walls and pathways, which a link cannot hold. Save it as a file and send the file instead.</source>
        <translation>Šiame labirinte yra langelių, kurie nėra nei sienos, nei takai, o nuoroda jų perduoti negali. Išsaugokite jį failu ir nusiųskite failą.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This maze is too large for a link (%1 characters). Save it as a file and send the file instead.</source>
        <translation>Šis labirintas per didelis nuorodai (%1 simbolių). Išsaugokite jį failu ir nusiųskite failą.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The link is copied.</source>
        <translation>Nuoroda nukopijuota.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select the link and copy it.</source>
        <translation>Pažymėkite nuorodą ir nukopijuokite ją.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The address holds no maze that can be read.</source>
        <translation>Adrese nėra labirinto, kurį būtų galima perskaityti.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A maze of %1 columns and %2 rows with %3 walls.</source>
        <translation>Labirintas: %1 stulpelių, %2 eilučių, %3 sienų.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Language</source>
        <translation>Kalba</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+10"/>
        <source>Find the path</source>
        <translation>Rasti kelią</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>On the maze: arrow keys move the focus cell (with Shift ten cells; Home, End, Page Up and Page Down to the edges), Space toggles its wall, S puts the start on it and D the destination, Enter acts on it as a click does.</source>
        <translation>Labirinte: rodyklių klavišai perkelia fokuso langelį (su Shift – dešimt langelių; Home, End, Page Up ir Page Down – iki kraštų), tarpo klavišas jame padeda arba nuima sieną, S padeda jame pradžią, D – tikslą, Enter veikia kaip spustelėjimas.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The dashed frame shows the search region: the cells a search in the search region may enter.</source>
        <translation>Punktyrinis rėmelis rodo paieškos sritį: langelius, į kuriuos gali eiti paieška paieškos srityje.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In the Maze mode click a pathway for the start, then one for the destination; drag the creature or the marker to move them.</source>
        <translation>Režime „Labirintas“ spustelėkite taką pradžiai, paskui kitą – tikslui; vilkite būtybę arba žymeklį, kad juos perkeltumėte.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can also drop a maze file on the maze.</source>
        <translation>Labirinto failą galite ir nutempti ant labirinto.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Example</source>
        <translation>Pavyzdys</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the example</source>
        <translation>Atverti pavyzdį</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Search</source>
        <translation>Paieška</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Where</source>
        <translation>Kur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Share</source>
        <translation>Dalintis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The link holds the maze, its start and destination and the chosen search.</source>
        <translation>Nuorodoje yra labirintas, jo pradžia ir tikslas bei pasirinkta paieška.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the link</source>
        <translation>Kopijuoti nuorodą</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Link</source>
        <translation>Nuoroda</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>Close</source>
        <translation>Uždaryti</translation>
    </message>
    <message>
        <source>No search yet. Choose the Maze mode and click a start cell and a destination cell; the search then shows here step by step.</source>
        <translation>Paieškos dar nebuvo. Pasirinkite režimą „Labirintas“ ir spustelėkite pradžios ir tikslo langelius; tada paieška čia bus rodoma žingsnis po žingsnio.</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>No search yet: choose the Maze mode and click a start cell and a destination cell, then compare.</source>
        <translation>Paieškos dar nebuvo: pasirinkite režimą „Labirintas“, spustelėkite pradžios ir tikslo langelius, tada palyginkite.</translation>
    </message>
    <message>
        <source>No start and destination yet. Choose the Maze mode and click a start cell and a destination cell, or open an example; the race then runs on them.</source>
        <translation>Pradžios ir tikslo dar nėra. Pasirinkite režimą „Labirintas“ ir spustelėkite pradžios ir tikslo langelius arba atverkite pavyzdį; tada lenktynės vyks tarp jų.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../ui/mainwindow/ProgramCommandLine.cpp" line="+46"/>
        <source>Path finding in a grid maze: depth-first search with backtracking.</source>
        <translation>Kelio paieška tinkleliniame labirinte: paieška į gylį su grįžimu atgal.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Displays help on commandline options.</source>
        <translation>Parodo komandinės eilutės parinkčių žinyną.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Shows the program in the language &lt;code&gt; (%1) instead of the user&apos;s own.</source>
        <translation>Rodo programą kalba &lt;code&gt; (%1), o ne naudotojo kalba.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Maze file to open.</source>
        <translation>Atvertinas labirinto failas.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Only one maze file can be opened.</source>
        <translation>Galima atverti tik vieną labirinto failą.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AnimationExport</name>
    <message>
        <location filename="../ui/inspector/AnimationExport.cpp" line="+20"/>
        <source>Export animation</source>
        <translation>Exportar animación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GIF animations (*.gif)</source>
        <translation>Animaciones GIF (*.gif)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Writing %1…</source>
        <translation>Escribiendo %1…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The export was cancelled: no file was written.</source>
        <translation>Se canceló la exportación: no se escribió ningún archivo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The animation could not be written: %1</source>
        <translation>No se pudo escribir la animación: %1</translation>
    </message>
</context>
<context>
    <name>BackgroundSearch</name>
    <message>
        <location filename="../ui/inspector/BackgroundSearch.cpp" line="+36"/>
        <source>The maze has too many cells to search.</source>
        <translation>El laberinto tiene demasiadas casillas para buscar en él.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is not enough memory for this search.</source>
        <translation>No hay memoria suficiente para esta búsqueda.</translation>
    </message>
</context>
<context>
    <name>ExampleDialog</name>
    <message>
        <location filename="../resources/ExampleDialog.ui" line="+6"/>
        <source>Example</source>
        <translation>Ejemplo</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow/ExampleDialog.cpp" line="+23"/>
        <source>“%1” (%2): ticked</source>
        <translation>«%1» (%2): marcada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>“%1” (%2): not ticked</source>
        <translation>«%1» (%2): sin marcar</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Use the start and destination in the search &amp;inspector</source>
        <translation>Usar el inicio y el destino en el &amp;inspector de búsqueda</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Compare heuristics on them</source>
        <translation>&amp;Comparar las heurísticas con ellos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Race searches on them</source>
        <translation>Hacer una ca&amp;rrera de búsquedas con ellos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set these &amp;program settings</source>
        <translation>Poner estos ajustes del &amp;programa</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Example: %1</source>
        <translation>Ejemplo: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Start %1, destination %2, counted from the top left (0, 0). Search: %3.</source>
        <translation>Inicio %1, destino %2, contando desde arriba a la izquierda (0, 0). Búsqueda: %3.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The main window searches only depth-first in the search region: to see this example&apos;s search, use the buttons below.</source>
        <translation>La ventana principal solo busca en profundidad dentro de la región de búsqueda: para ver la búsqueda de este ejemplo, usa los botones de abajo.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>To follow it in the main window, click the start, then the destination, with these settings in Options &gt; Program settings:</source>
        <translation>Para seguirlo en la ventana principal, haz clic en el inicio y luego en el destino, con estos ajustes en Opciones &gt; Ajustes del programa:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>distance ordering</source>
        <translation>orden por distancia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>loop elimination</source>
        <translation>eliminación de bucles</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>They are set so now.</source>
        <translation>Ahora están así.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>They are set otherwise now.</source>
        <translation>Ahora están de otra forma.</translation>
    </message>
</context>
<context>
    <name>ExampleTexts</name>
    <message>
        <location filename="../build/i18n/ExampleTexts.cpp" line="+2"/>
        <source>Snaking or straight</source>
        <translation>En zigzag o en línea recta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The destination is 3 cells below the start on an empty map. With the distance ordering and the loop elimination off, the depth-first search tries left, up, right and down in that order and snakes 83 steps along the rows. Turn the distance ordering on and it goes straight down in 3 steps; turn the loop elimination alone on and it cuts the snake back to 3.</source>
        <translation>El destino está 3 casillas por debajo del inicio en un mapa vacío. Con el orden por distancia y la eliminación de bucles desactivados, la búsqueda en profundidad prueba izquierda, arriba, derecha y abajo en ese orden, y recorre las filas en zigzag durante 83 pasos. Activa el orden por distancia y baja en línea recta en 3 pasos; activa solo la eliminación de bucles y recorta el zigzag a 3.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A pocket in the way</source>
        <translation>Un hueco en el camino</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The pocket opens toward the start, and the destination lies behind its back wall. Greedy best-first runs straight in, fills the pocket and comes out with a 38-step path where 26 would do; the depth-first search with the distance ordering walks in too and wanders 44 steps before the loop elimination cuts its path to 26. A* looks at 114 cells to be sure of a shortest path, greedy best-first at 67.</source>
        <translation>El hueco se abre hacia el inicio, y el destino está detrás de su pared del fondo. La búsqueda voraz primero el mejor entra directamente, llena el hueco y sale con un camino de 38 pasos donde bastarían 26; la búsqueda en profundidad con el orden por distancia también entra y da vueltas durante 44 pasos antes de que la eliminación de bucles recorte su camino a 26. A* mira 114 casillas para asegurarse de que su camino es el más corto; la voraz primero el mejor, 67.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The loop elimination at work</source>
        <translation>La eliminación de bucles en acción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A field of rubble (Generate maze: random walls, 20 % density, seed 1274). The depth-first search with the distance ordering finds a path of 69 steps that keeps doubling back; the loop elimination cuts it to 35, about half, close to the shortest 33. Step through the end of the search to watch each pass cut its loops.</source>
        <translation>Un campo de escombros (Generar laberinto: paredes aleatorias, 20 % de densidad, semilla 1274). La búsqueda en profundidad con el orden por distancia encuentra un camino de 69 pasos que vuelve una y otra vez sobre sí mismo; la eliminación de bucles lo recorta a 35, más o menos la mitad, cerca del más corto, de 33. Avanza paso a paso por el final de la búsqueda para ver cómo cada pasada recorta sus bucles.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No way in</source>
        <translation>Sin entrada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The destination stands in a room without a door. The depth-first, breadth-first, A* and greedy best-first searches look at all 240 cells they can reach before they may say that there is no path; the bidirectional search knows after 49, when the destination&apos;s side runs out of cells, and the wall follower gives up after 67 moves, walking in a circle. Iterative deepening tries every depth again and again: 1,439,646 cells.</source>
        <translation>El destino está en una habitación sin puerta. Las búsquedas en profundidad, en anchura, A* y voraz primero el mejor miran las 240 casillas a las que pueden llegar antes de poder decir que no hay camino; la búsqueda bidireccional lo sabe tras 49, cuando el lado del destino se queda sin casillas, y el seguidor de paredes se rinde tras 67 movimientos, porque camina en círculo. La profundización iterativa prueba cada profundidad una y otra vez: 1&#xa0;439&#xa0;646 casillas.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Round and round the island</source>
        <translation>Vueltas y vueltas a la isla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The wall follower starts with its left hand on the island and walks round it: after 26 moves it stands where it began, facing the same way, and gives up. A hand on walls that do not lead to the destination never gets there; every other search finds the 17-step path.</source>
        <translation>El seguidor de paredes empieza con la mano izquierda sobre la isla y la rodea: tras 26 movimientos está donde empezó, mirando hacia el mismo lado, y se rinde. Una mano sobre paredes que no llevan al destino nunca llega a él; todas las demás búsquedas encuentran el camino de 17 pasos.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beyond the search region</source>
        <translation>Más allá de la zona de búsqueda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A maze of 61 x 41 cells (Generate maze: recursive backtracker, 10 % openings, seed 1) whose destination lies far outside the search region: there, no search can reach it. Search the whole maze: breadth-first finds the shortest path, 152 steps, after 1358 cells, while greedy best-first looks at only 304 cells and walks 172 steps.</source>
        <translation>Un laberinto de 61 x 41 casillas (Generar laberinto: vuelta atrás recursiva, 10 % de aberturas, semilla 1) cuyo destino está muy fuera de la zona de búsqueda: dentro de ella, ninguna búsqueda puede llegar a él. Busca en todo el laberinto: la búsqueda en anchura encuentra el camino más corto, de 152 pasos, tras 1358 casillas, mientras que la voraz primero el mejor mira solo 304 casillas y anda 172 pasos.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A* aims, breadth-first floods</source>
        <translation>A* apunta, la búsqueda en anchura inunda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A hall of pillars, with the destination straight across from the start. A* steps round the pillars toward the destination and takes 23 cells from its open set; breadth-first spreads in every direction and takes 243, more than ten times as many, for the same 22-step path.</source>
        <translation>Una sala de columnas, con el destino justo enfrente del inicio. A* rodea las columnas en dirección al destino y saca 23 casillas de su conjunto abierto; la búsqueda en anchura se extiende en todas direcciones y saca 243, más de diez veces más, para el mismo camino de 22 pasos.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The first way is not the shortest</source>
        <translation>El primer camino no es el más corto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A maze with loops (Generate maze: recursive backtracker, 15 % openings, seed 196). The depth-first search keeps to the first way that leads on: its path is 100 steps long where the shortest is 36, and its loops are too large for the loop elimination to cut. Compare breadth-first and A*.</source>
        <translation>Un laberinto con bucles (Generar laberinto: vuelta atrás recursiva, 15 % de aberturas, semilla 196). La búsqueda en profundidad se queda con el primer camino que le deja avanzar: su camino tiene 100 pasos cuando el más corto tiene 36, y sus bucles son demasiado grandes para que la eliminación de bucles los recorte. Compara la búsqueda en anchura y A*.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A hand on the wall</source>
        <translation>Una mano en la pared</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A maze made by recursive division (Generate maze: 21 x 14 cells, no openings, seed 4): straight walls with one gap each. It has no loops, so a hand kept on the left wall always arrives, remembering nothing: the wall follower walks 232 moves, into every dead end on its left, for a path that is 52 steps at its shortest.</source>
        <translation>Un laberinto hecho por división recursiva (Generar laberinto: 21 x 14 casillas, sin aberturas, semilla 4): paredes rectas con una abertura cada una. No tiene bucles, así que una mano que se mantiene en la pared izquierda siempre llega, sin recordar nada: el seguidor de paredes da 232 movimientos, entrando en cada callejón sin salida a su izquierda, para un camino que en su forma más corta tiene 52 pasos.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The price of forgetting</source>
        <translation>El precio de olvidar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A maze without loops (Generate maze: randomized Prim, no openings, seed 1). Iterative deepening searches depth-first to a limit of 0, 1, 2, ... steps and starts again each time. It finds the shortest path of 40 steps as breadth-first does, but takes 2940 cells from its frontier to breadth-first&apos;s 147: the cost of keeping only the way it is on.</source>
        <translation>Un laberinto sin bucles (Generar laberinto: Prim aleatorio, sin aberturas, semilla 1). La profundización iterativa busca en profundidad hasta un límite de 0, 1, 2, ... pasos y vuelve a empezar cada vez. Encuentra el camino más corto, de 40 pasos, igual que la búsqueda en anchura, pero saca 2940 casillas de su frontera frente a las 147 de la búsqueda en anchura: el coste de recordar solo el camino en el que está.</translation>
    </message>
</context>
<context>
    <name>Examples</name>
    <message>
        <location filename="../ui/mainwindow/Examples.cpp" line="+77"/>
        <source>The maze has changed since the example was opened: its start or destination is no longer a pathway. Open it again.</source>
        <translation>El laberinto ha cambiado desde que se abrió el ejemplo: su inicio o su destino ya no es un pasillo. Vuelve a abrirlo.</translation>
    </message>
</context>
<context>
    <name>ExamplesMenu</name>
    <message>
        <location filename="../ui/mainwindow/ExamplesMenu.cpp" line="+11"/>
        <source>E&amp;xamples</source>
        <translation>E&amp;jemplos</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Looked in %1.</source>
        <translation>Se ha buscado en %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No examples found</source>
        <translation>No se encontraron ejemplos</translation>
    </message>
</context>
<context>
    <name>ExportAnimation</name>
    <message>
        <location filename="../ui/inspector/ExportAnimation.cpp" line="+48"/>
        <source>The cells are %L1 pixels, to keep the frames within %L2 pixels.</source>
        <translation>Las casillas miden %L1 píxeles, para que los fotogramas no pasen de %L2 píxeles.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The maze is scaled down to fit in %L1 pixels, less than a pixel a cell.</source>
        <translation>El laberinto se reduce para caber en %L1 píxeles, menos de un píxel por casilla.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The animation has a frame every %L1 steps and the last step, to keep within %L2 frames.</source>
        <translation>La animación tiene un fotograma cada %L1 pasos y el último paso, para no pasar de %L2 fotogramas.</translation>
    </message>
</context>
<context>
    <name>ExportAnimationDialog</name>
    <message>
        <location filename="../resources/ExportAnimationDialog.ui" line="+6"/>
        <source>Export animation</source>
        <translation>Exportar animación</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Steps</source>
        <translation>Pasos</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;All steps</source>
        <translation>&amp;Todos los pasos</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;From step</source>
        <translation>&amp;Desde el paso</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>First step</source>
        <translation>Primer paso</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>t&amp;o</source>
        <translation>&amp;hasta</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Last step</source>
        <translation>Último paso</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>S&amp;peed</source>
        <translation>&amp;Velocidad</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Cell side</source>
        <translation>&amp;Lado de casilla</translation>
    </message>
    <message>
        <location line="+10"/>
        <source> pixels</source>
        <translation> píxeles</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Step &amp;text under the picture</source>
        <translation>Te&amp;xto del paso bajo la imagen</translation>
    </message>
    <message>
        <location filename="../ui/inspector/ExportAnimationDialog.cpp" line="+18"/>
        <source>&amp;All steps (%L1)</source>
        <translation>&amp;Todos los pasos (%L1)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Export…</source>
        <translation>&amp;Exportar…</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Frames of %L1 x %L2 pixels.</source>
        <translation>Fotogramas de %L1 x %L2 píxeles.</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <location filename="../platform/ProgramMessages.cpp" line="+37"/>
        <source>No such file or directory</source>
        <translation>No existe el archivo o el directorio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Is a directory</source>
        <translation>Es un directorio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not a directory</source>
        <translation>No es un directorio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No space left on device</source>
        <translation>No queda espacio en el dispositivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read-only file system</source>
        <translation>Sistema de archivos de solo lectura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File too large</source>
        <translation>Archivo demasiado grande</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File name too long</source>
        <translation>Nombre de archivo demasiado largo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Input/output error</source>
        <translation>Error de entrada/salida</translation>
    </message>
</context>
<context>
    <name>FocusCell</name>
    <message>
        <location filename="../ui/mainwindow/FocusCell.cpp" line="+16"/>
        <source>start and destination at column %1, row %2</source>
        <translation>inicio y destino en la columna %1, fila %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>start at column %1, row %2</source>
        <translation>inicio en la columna %1, fila %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>destination at column %1, row %2</source>
        <translation>destino en la columna %1, fila %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>wall at column %1, row %2</source>
        <translation>pared en la columna %1, fila %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>pathway at column %1, row %2</source>
        <translation>pasillo en la columna %1, fila %2</translation>
    </message>
</context>
<context>
    <name>GenerateMazeDialog</name>
    <message>
        <location filename="../resources/GenerateMazeDialog.ui" line="+6"/>
        <source>Generate maze</source>
        <translation>Generar laberinto</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Algorithm</source>
        <translation>&amp;Algoritmo</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Recursive backtracker</source>
        <translation>Vuelta atrás recursiva</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Randomized Prim</source>
        <translation>Prim aleatorio</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Random walls</source>
        <translation>Paredes aleatorias</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Recursive division</source>
        <translation>División recursiva</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Extra &amp;openings (loops)</source>
        <translation>Aberturas e&amp;xtra (bucles)</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Wall density</source>
        <translation>Densidad de &amp;paredes</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&amp;Columns</source>
        <translation>&amp;Columnas</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;Rows</source>
        <translation>&amp;Filas</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;Seed</source>
        <translation>&amp;Semilla</translation>
    </message>
</context>
<context>
    <name>GettingStartedForm</name>
    <message>
        <location filename="../resources/GettingStarted.ui" line="+20"/>
        <location line="+6"/>
        <source>Getting started</source>
        <translation>Primeros pasos</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <location filename="../ui/gettingstarted/GettingStartedForm.cpp" line="+17"/>
        <source>1. Draw walls</source>
        <translation>1. Dibujar paredes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The program starts in Mode &gt; Map editor: click a cell to make it a wall, click it again to clear it. File &gt; Open loads a maze, File &gt; Save keeps yours.</source>
        <translation>El programa empieza en Modo &gt; Editor de mapa: un clic en una celda la convierte en pared y otro clic la despeja. Archivo &gt; Abrir carga un laberinto y Archivo &gt; Guardar guarda el suyo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>2. Find a path</source>
        <translation>2. Encontrar un camino</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose Mode &gt; Orvanta, click the start and then the destination. The program searches a path between them and says how long it is.</source>
        <translation>Elija Modo &gt; Orvanta, haga clic en el inicio y luego en el destino. El programa busca un camino entre ellos y dice cuánto mide.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>3. Watch the walk</source>
        <translation>3. Ver el recorrido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The creature walks the path to the carrot, and the path stays drawn. Options &gt; Program settings sets the speeds and the search&apos;s two aids.</source>
        <translation>La criatura recorre el camino hasta la zanahoria, y el camino queda dibujado. Opciones &gt; Ajustes del programa fija las velocidades y las dos ayudas de la búsqueda.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>4. Step through the search</source>
        <translation>4. La búsqueda paso a paso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tools &gt; Search inspector (Ctrl+I) replays the last search step by step, with its pseudocode and what it keeps in memory.</source>
        <translation>Herramientas &gt; Inspector de búsqueda (Ctrl+I) repite la última búsqueda paso a paso, con su pseudocódigo y lo que guarda en memoria.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>5. Race the searches</source>
        <translation>5. Carrera de búsquedas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tools &gt; Race searches (Ctrl+R) runs several searches on the same maze side by side and ranks them.</source>
        <translation>Herramientas &gt; Carrera de búsquedas (Ctrl+R) ejecuta varias búsquedas en el mismo laberinto una al lado de otra y las clasifica.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>6. Try the examples</source>
        <translation>6. Probar los ejemplos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File &gt; Examples opens ready mazes, each with a short text that says what to look for and buttons that open it in the tools.</source>
        <translation>Archivo &gt; Ejemplos abre laberintos listos, cada uno con un texto breve que dice en qué fijarse y botones que lo abren en las herramientas.</translation>
    </message>
</context>
<context>
    <name>HandoutWriter</name>
    <message>
        <location filename="../handout/HandoutWriter.cpp" line="+37"/>
        <source>Step %1</source>
        <translation>Paso %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1. What comes next?</source>
        <translation>%1. ¿Qué viene después?</translation>
    </message>
    <message>
        <location filename="../handout/HandoutLayout.cpp" line="+50"/>
        <source>%1 — %2 — start %3, destination %4</source>
        <translation>%1 — %2 — inicio %3, destino %4</translation>
    </message>
    <message>
        <location filename="../handout/HandoutWriter.cpp" line="+45"/>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>HeuristicsComparison</name>
    <message>
        <location filename="../resources/HeuristicsComparison.ui" line="+6"/>
        <source>Compare heuristics</source>
        <translation>Comparar heurísticas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>R&amp;egion:</source>
        <translation>&amp;Zona:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Region</source>
        <translation>Zona</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Where the searches may go</source>
        <translation>Por dónde pueden ir las búsquedas</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Runs of every search</source>
        <translation>Ejecuciones de cada búsqueda</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Enter or a double click opens the chosen run in the search inspector.</source>
        <translation>Intro o un doble clic abre la ejecución elegida en el inspector de búsqueda.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Open in the inspector</source>
        <translation>&amp;Abrir en el inspector</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open in the inspector</source>
        <translation>Abrir en el inspector</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open the chosen run in the search inspector</source>
        <translation>Abrir la ejecución elegida en el inspector de búsqueda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Run again</source>
        <translation>&amp;Volver a ejecutar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Run again</source>
        <translation>Volver a ejecutar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Run every search again on the current maze</source>
        <translation>Volver a ejecutar todas las búsquedas en el laberinto actual</translation>
    </message>
</context>
<context>
    <name>HeuristicsComparisonForm</name>
    <message>
        <location filename="../ui/inspector/HeuristicsComparisonForm.cpp" line="+20"/>
        <source>Search</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distance
ordering</source>
        <translation>Orden por
distancia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loop
elimination</source>
        <translation>Eliminación
de bucles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Found</source>
        <translation>Encontrado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Length before
elimination</source>
        <translation>Longitud antes
de eliminar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Length after
elimination</source>
        <translation>Longitud tras
eliminar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shortest</source>
        <translation>El más corto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cells
expanded</source>
        <translation>Casillas
expandidas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Largest
frontier</source>
        <translation>Frontera
máxima</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shortest
possible</source>
        <translation>Más corto
posible</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>current settings</source>
        <translation>ajustes actuales</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Search region</source>
        <translation>Zona de búsqueda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Whole maze</source>
        <translation>Todo el laberinto</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Distance ordering is “Use apriori knowledge about final destination point” in Options &gt; Program settings.</source>
        <translation>El orden por distancia es «Usar conocimiento previo del punto de destino» en Opciones &gt; Ajustes del programa.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Loop elimination is “Use elimination of small loops in the path” in Options &gt; Program settings.</source>
        <translation>La eliminación de bucles es «Eliminar los bucles pequeños del camino» en Opciones &gt; Ajustes del programa.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>No search yet: run one in the main window (Mode &gt; Orvanta), then compare.</source>
        <translation>Aún no hay ninguna búsqueda: haz una en la ventana principal (Modo &gt; Orvanta) y luego compara.</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>on</source>
        <translation>sí</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>off</source>
        <translation>no</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+5"/>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>no: walks in a circle</source>
        <translation>no: camina en círculo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no path</source>
        <translation>sin camino</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Searching from %1 to %2 over the whole maze…</source>
        <translation>Buscando de %1 a %2 en todo el laberinto…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The start %1 or the destination %2 is no longer a pathway of the maze: choose them again in the main window.</source>
        <translation>El inicio %1 o el destino %2 ya no es un pasillo del laberinto: vuelve a elegirlos en la ventana principal.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>From %1 to %2 on the current maze.</source>
        <translation>De %1 a %2 en el laberinto actual.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>From %1 to %2 on an earlier maze: the maze has changed since. Run again to compare on the current maze.</source>
        <translation>De %1 a %2 en un laberinto anterior: el laberinto ha cambiado desde entonces. Vuelve a ejecutar para comparar en el laberinto actual.</translation>
    </message>
</context>
<context>
    <name>Inspector</name>
    <message>
        <location filename="../resources/Inspector.ui" line="+6"/>
        <source>Search inspector</source>
        <translation>Inspector de búsqueda</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Searc&amp;h:</source>
        <translation>&amp;Búsqueda:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The search to inspect</source>
        <translation>La búsqueda que se va a inspeccionar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Distance ordering</source>
        <translation>&amp;Orden por distancia</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Distance ordering</source>
        <translation>Orden por distancia</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Depth-first: try the neighbours nearest the destination first</source>
        <translation>En profundidad: probar primero los vecinos más cercanos al destino</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loop &amp;elimination</source>
        <translation>&amp;Eliminación de bucles</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Loop elimination</source>
        <translation>Eliminación de bucles</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Depth-first: cut the small loops out of the path found</source>
        <translation>En profundidad: quitar los bucles pequeños del camino encontrado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Region:</source>
        <translation>&amp;Zona:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Region</source>
        <translation>Zona</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Where the search may go</source>
        <translation>Por dónde puede ir la búsqueda</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Search picture</source>
        <translation>Imagen de la búsqueda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drag the creature or the carrot to search from another cell (or Ctrl+arrow keys for the creature, Ctrl+Shift+arrow keys for the carrot)</source>
        <translation>Arrastra la criatura o la zanahoria para buscar desde otra casilla (o Ctrl+flechas para la criatura, Ctrl+Mayús+flechas para la zanahoria)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Pseudo&amp;code:</source>
        <translation>Pseudocó&amp;digo:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pseudocode</source>
        <translation>Pseudocódigo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The search&apos;s steps; the line the current step carries out is selected</source>
        <translation>Los pasos de la búsqueda; está seleccionada la línea que realiza el paso actual</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>S&amp;tack, top first (number: cell):</source>
        <translation>&amp;Pila, la cima primero (número: casilla):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stack, top first</source>
        <translation>Pila, la cima primero</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Legend</source>
        <translation>Leyenda</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Yellow cells, numbered: on the stack. Hatched dark grey cells: entered and abandoned. Black and white outline: the current cell. Blue long dashes: the path found, before elimination. Purple short dashes: a shortcut of the loop elimination. Solid orange line: the final path.</source>
        <translation>Casillas amarillas con número: en la pila. Casillas rayadas en gris oscuro: visitadas y abandonadas. Borde blanco y negro: la casilla actual. Rayas azules largas: el camino encontrado, antes de eliminar bucles. Rayas moradas cortas: un atajo de la eliminación de bucles. Línea naranja continua: el camino final.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Current step</source>
        <translation>Paso actual</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Step of the search</source>
        <translation>Paso de la búsqueda</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>First step</source>
        <translation>Primer paso</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>First step (Home)</source>
        <translation>Primer paso (Inicio)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step back</source>
        <translation>Paso atrás</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Step back (Left)</source>
        <translation>Paso atrás (flecha izquierda)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Play or pause (Space)</source>
        <translation>Reproducir o pausar (Espacio)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step forward</source>
        <translation>Paso adelante</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Step forward (Right)</source>
        <translation>Paso adelante (flecha derecha)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last step</source>
        <translation>Último paso</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last step (End)</source>
        <translation>Último paso (Fin)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Speed:</source>
        <translation>&amp;Velocidad:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Steps per second when playing</source>
        <translation>Pasos por segundo al reproducir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sa&amp;ve picture…</source>
        <translation>Guardar &amp;imagen…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xport animation…</source>
        <translation>E&amp;xportar animación…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Print handout…</source>
        <translation>Imprimir &amp;ficha…</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Save picture</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the picture of this step as PNG (Ctrl+S)</source>
        <translation>Guardar la imagen de este paso como PNG (Ctrl+S)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export animation</source>
        <translation>Exportar animación</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Write the steps as an animated GIF, for a slide</source>
        <translation>Escribir los pasos como un GIF animado, para una presentación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print handout</source>
        <translation>Imprimir ficha</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Chosen steps on paper or as a PDF, for the students</source>
        <translation>Los pasos elegidos en papel o en PDF, para los alumnos</translation>
    </message>
</context>
<context>
    <name>InspectorForm</name>
    <message>
        <location filename="../ui/inspector/InspectorForm.cpp" line="+39"/>
        <source>Search region</source>
        <translation>Zona de búsqueda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Whole maze</source>
        <translation>Todo el laberinto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The settings of Options &gt; Program settings that this search ran with: distance ordering is “Use apriori knowledge about final destination point”, loop elimination “Use elimination of small loops in the path”.</source>
        <translation>Los ajustes de Opciones &gt; Ajustes del programa con los que se hizo esta búsqueda: el orden por distancia es «Usar conocimiento previo del punto de destino», la eliminación de bucles, «Eliminar los bucles pequeños del camino».</translation>
    </message>
    <message>
        <location line="+136"/>
        <source>%1 is no pathway: the start stays at %2.</source>
        <translation>%1 no es un pasillo: el inicio sigue en %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is no pathway: the destination stays at %2.</source>
        <translation>%1 no es un pasillo: el destino sigue en %2.</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>%1, from %2 to %3.</source>
        <translation>%1, de %2 a %3.</translation>
    </message>
    <message>
        <location filename="../ui/inspector/StepPanel.cpp" line="+167"/>
        <source>This search took more than %L1 steps: too many to keep for stepping through. Its result and counts:</source>
        <translation>Esta búsqueda dio más de %L1 pasos: demasiados para guardarlos y recorrerlos paso a paso. Su resultado y sus cuentas:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cells expanded: %L1
Cells added: %L2
Largest frontier: %L3</source>
        <translation>Casillas expandidas: %L1
Casillas añadidas: %L2
Frontera máxima: %L3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No search yet. Choose Mode &gt; Orvanta, click a start cell and a destination cell; the search then shows here step by step.</source>
        <translation>Aún no hay ninguna búsqueda. Elige Modo &gt; Orvanta y haz clic en una casilla de inicio y en una de destino; después la búsqueda se verá aquí paso a paso.</translation>
    </message>
    <message>
        <location filename="../ui/inspector/InspectorForm.cpp" line="-221"/>
        <source>This is a search on an earlier maze: the maze has changed since.</source>
        <translation>Esta es una búsqueda en un laberinto anterior: el laberinto ha cambiado desde entonces.</translation>
    </message>
    <message>
        <location line="+321"/>
        <source>Save the inspector&apos;s picture</source>
        <translation>Guardar la imagen del inspector</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PNG pictures (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The picture could not be saved to %1.</source>
        <translation>No se pudo guardar la imagen en %1.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The animation was written to %1.</source>
        <translation>La animación se escribió en %1.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Maze of %1 x %2 cells</source>
        <translation>Laberinto de %1 x %2 casillas</translation>
    </message>
</context>
<context>
    <name>MapEditing</name>
    <message>
        <location filename="../ui/mainwindow/MapEditing.cpp" line="+19"/>
        <source>Arrow keys choose a cell; Space or Enter acts on it</source>
        <translation>Las flechas eligen una casilla; Espacio o Intro actúa sobre ella</translation>
    </message>
</context>
<context>
    <name>OpenLesson</name>
    <message>
        <location filename="../ui/mainwindow/OpenLesson.cpp" line="+8"/>
        <source>Lesson files (*.orvanta)</source>
        <translation>Archivos de lección (*.orvanta)</translation>
    </message>
</context>
<context>
    <name>Playback</name>
    <message numerus="yes">
        <location filename="../ui/playback/Playback.cpp" line="+56"/>
        <source>%n step(s) per second</source>
        <translation>
            <numerusform>%n paso por segundo</numerusform>
            <numerusform>%n pasos por segundo</numerusform>
        </translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Searching…</source>
        <translation>Buscando…</translation>
    </message>
</context>
<context>
    <name>PrintHandoutDialog</name>
    <message>
        <location filename="../resources/PrintHandoutDialog.ui" line="+6"/>
        <source>Print handout</source>
        <translation>Imprimir ficha</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Steps</source>
        <translation>Pasos</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Key steps: the start, each dead end, the arrival, each pass of the loop elimination</source>
        <translation>&amp;Pasos clave: el inicio, cada callejón sin salida, la llegada, cada pasada de la eliminación de bucles</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Every Nth step, N =</source>
        <translation>&amp;Un paso de cada N, N =</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Pape&amp;r</source>
        <translation>P&amp;apel</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Steps per p&amp;age</source>
        <translation>Pasos por &amp;hoja</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Blank cells for the student to number, and a box for what comes next</source>
        <translation>Casillas en &amp;blanco para que el alumno las numere, y un recuadro para lo que viene después</translation>
    </message>
    <message>
        <location filename="../ui/inspector/PrintHandoutDialog.cpp" line="+97"/>
        <source>&amp;Key steps: the start, ten steps spread over the search, each new round or meeting, the end</source>
        <translation>&amp;Pasos clave: el inicio, diez pasos repartidos por la búsqueda, cada ronda nueva o encuentro, el final</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Letter</source>
        <translation>Carta</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 (%2 across, %3 down)</source>
        <translation>%1 (%2 de ancho, %3 de alto)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Save PDF…</source>
        <translation>&amp;Guardar PDF…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>The maze&apos;s cells are too small on this paper to write in.</source>
        <translation>Las casillas del laberinto son demasiado pequeñas en este papel para escribir en ellas.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 steps: more than a handout holds (%2). Choose a larger N.</source>
        <translation>%1 pasos: más de los que caben en una ficha (%2). Elige un N mayor.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 key steps: more than a handout holds (%2). Choose every Nth step instead.</source>
        <translation>%1 pasos clave: más de los que caben en una ficha (%2). Elige en su lugar un paso de cada N.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 on %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n step(s)</source>
        <translation>
            <numerusform>%n paso</numerusform>
            <numerusform>%n pasos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n page(s)</source>
        <translation>
            <numerusform>%n página</numerusform>
            <numerusform>%n páginas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(fewer to a page than chosen, so that the numbers can be read and written in the cells)</source>
        <translation>(menos por página de lo elegido, para que los números se puedan leer y escribir en las casillas)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The handout could not be saved: %1</source>
        <translation>No se pudo guardar la ficha: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save the handout</source>
        <translation>Guardar la ficha</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF documents (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>ProgramMessages</name>
    <message>
        <location filename="../platform/ProgramMessages.cpp" line="-35"/>
        <source>Please choose the starting position.</source>
        <translation>Elige la posición de inicio.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please choose the final destination.</source>
        <translation>Elige el destino final.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The path to the destination does not exist.</source>
        <translation>No existe ningún camino hasta el destino.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error: path length exceeded 16384 (size of the memory array).</source>
        <translation>Error: la longitud del camino superó 16384 (el tamaño de la tabla en memoria).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unable to start mail client.</source>
        <translation>No se pudo abrir el programa de correo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to start web browser.</source>
        <translation>No se pudo abrir el navegador web.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error: maze file is corrupted. Number of the rows does not match Y size of the maze.</source>
        <translation>Error: el archivo del laberinto está dañado. El número de filas no coincide con el tamaño Y del laberinto.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error reading MAZE file.</source>
        <translation>Error al leer el archivo del LABERINTO.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error: maze file is empty.</source>
        <translation>Error: el archivo del laberinto está vacío.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The path length to the destination = %1</source>
        <translation>La longitud del camino hasta el destino = %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; no es un número entero válido</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error: maze size %1 x %2 is not allowed: sizes may not be negative and a maze may have at most %3 cells.</source>
        <translation>Error: no se permite un laberinto de %1 x %2: los tamaños no pueden ser negativos y un laberinto puede tener como máximo %3 casillas.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error: not enough memory for a maze of %1 x %2 cells.</source>
        <translation>Error: no hay memoria suficiente para un laberinto de %1 x %2 casillas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error: not enough memory to read maze file &quot;%1&quot;.</source>
        <translation>Error: no hay memoria suficiente para leer el archivo de laberinto &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot open file &quot;%1&quot;. Not a regular file</source>
        <translation>No se puede abrir el archivo &quot;%1&quot;. No es un archivo normal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>No se puede abrir el archivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>No se puede crear el archivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot read file &quot;%1&quot;. It changed while it was read</source>
        <translation>No se puede leer el archivo &quot;%1&quot;. Cambió mientras se leía</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error: maze file &quot;%1&quot; is too large (at most %2 bytes).</source>
        <translation>Error: el archivo de laberinto &quot;%1&quot; es demasiado grande (como máximo %2 bytes).</translation>
    </message>
</context>
<context>
    <name>Pseudocode</name>
    <message>
        <location filename="../ui/inspector/SearchTexts.cpp" line="+27"/>
        <source>start at the start, alone on the stack</source>
        <translation>empezar en el inicio, solo en la pila</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>while the stack is not empty:</source>
        <translation>mientras la pila no esté vacía:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+109"/>
        <source>  if the top is the destination: arrive</source>
        <translation>  si la cima es el destino: llegar</translation>
    </message>
    <message>
        <location line="-108"/>
        <source>  try the top&apos;s directions in their order</source>
        <translation>  probar las direcciones de la cima en su orden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  push the first neighbour not entered yet</source>
        <translation>  apilar el primer vecino aún no visitado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  nothing more to try: back to the cell below</source>
        <translation>  nada más que probar: volver a la casilla de debajo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no path: the stack is empty</source>
        <translation>sin camino: la pila está vacía</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>loop elimination: cut the cells between</source>
        <translation>eliminación de bucles: quitar las casillas entre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  two neighbours on the path</source>
        <translation>  dos vecinos del camino</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>add the start to the queue, distance 0</source>
        <translation>añadir el inicio a la cola, distancia 0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>while the queue is not empty:</source>
        <translation>mientras la cola no esté vacía:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  take the cell at the front</source>
        <translation>  tomar la casilla del principio</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+21"/>
        <location line="+20"/>
        <source>  if it is the destination: arrive</source>
        <translation>  si es el destino: llegar</translation>
    </message>
    <message>
        <location line="-40"/>
        <location line="+21"/>
        <location line="+20"/>
        <source>  for each neighbour left, up, right, down:</source>
        <translation>  para cada vecino izquierda, arriba, derecha, abajo:</translation>
    </message>
    <message>
        <location line="-40"/>
        <location line="+41"/>
        <source>    a wall, added already or outside: refuse</source>
        <translation>    pared, ya añadido o fuera: rechazar</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>    else add it to the back, distance + 1</source>
        <translation>    si no, añadirlo al final, distancia + 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no path: the queue is empty</source>
        <translation>sin camino: la cola está vacía</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>add the start to the open set: g 0 + h = f</source>
        <translation>añadir el inicio al conjunto abierto: g 0 + h = f</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+21"/>
        <source>while the open set is not empty:</source>
        <translation>mientras el conjunto abierto no esté vacío:</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>  take the cell of least f (then h, oldest)</source>
        <translation>  tomar la casilla de menor f (luego h, la más antigua)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>    a wall, taken or outside: refuse</source>
        <translation>    pared, ya tomado o fuera: rechazar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>    g + 1: add it, or update it if g is less</source>
        <translation>    g + 1: añadirlo, o actualizarlo si g es menor</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+20"/>
        <source>no path: the open set is empty</source>
        <translation>sin camino: el conjunto abierto está vacío</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>add the start to the open set: its distance</source>
        <translation>añadir el inicio al conjunto abierto: su distancia</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>  take the cell nearest the destination</source>
        <translation>  tomar la casilla más cercana al destino</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>    else add it with its distance</source>
        <translation>    si no, añadirlo con su distancia</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>add each end to its own side&apos;s queue</source>
        <translation>poner cada extremo en la cola de su lado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>while both queues hold cells:</source>
        <translation>mientras las dos colas tengan casillas:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  take a whole layer of one side, start&apos;s first</source>
        <translation>  tomar una capa entera de un lado, primero el del inicio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  add each neighbour that side has not reached</source>
        <translation>  añadir cada vecino al que ese lado no ha llegado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  reached by the other side: the sides meet</source>
        <translation>  alcanzado por el otro lado: los lados se encuentran</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  after the layer: arrive via the best meeting</source>
        <translation>  tras la capa: llegar por el mejor encuentro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no path: a queue is empty</source>
        <translation>sin camino: una cola está vacía</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>for limit 0, 1, 2, ...: a new round</source>
        <translation>para el límite 0, 1, 2, ...: una ronda nueva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  start at the start, alone on the stack</source>
        <translation>  empezar en el inicio, solo en la pila</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  under the limit: push a neighbour not entered</source>
        <translation>  bajo el límite: apilar un vecino no visitado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>    (or entered deeper before this round)</source>
        <translation>    (o visitado antes en esta ronda a más profundidad)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  else: back to the cell below</source>
        <translation>  si no: volver a la casilla de debajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  stack empty: next round if the limit cut any</source>
        <translation>  pila vacía: otra ronda si el límite cortó algo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no path: a round cut nothing off</source>
        <translation>sin camino: una ronda no cortó nada</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>stand on the start facing right</source>
        <translation>situarse en el inicio mirando a la derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>until at the destination (then arrive):</source>
        <translation>hasta estar en el destino (entonces llegar):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  turn left if it can, else go straight,</source>
        <translation>  girar a la izquierda si puede, si no seguir recto,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  else turn right, else turn back;</source>
        <translation>  si no girar a la derecha, si no dar media vuelta;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  move one cell</source>
        <translation>  avanzar una casilla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  back on a cell facing the same way: circle</source>
        <translation>  de nuevo en una casilla mirando igual: círculo</translation>
    </message>
</context>
<context>
    <name>RaceAnimationDialog</name>
    <message>
        <location filename="../resources/RaceAnimationDialog.ui" line="+5"/>
        <source>Export the race as an animation</source>
        <translation>Exportar la carrera como animación</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Race steps</source>
        <translation>Pasos de la carrera</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;All steps</source>
        <translation>&amp;Todos los pasos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;From step</source>
        <translation>&amp;Desde el paso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First step</source>
        <translation>Primer paso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;to</source>
        <translation>&amp;hasta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last step</source>
        <translation>Último paso</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>S&amp;peed</source>
        <translation>&amp;Velocidad</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cell side</source>
        <translation>&amp;Lado de casilla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> pixels</source>
        <translation> píxeles</translation>
    </message>
    <message>
        <location filename="../ui/race/RaceAnimationDialog.cpp" line="+15"/>
        <source>&amp;All steps (0 to %1)</source>
        <translation>&amp;Todos los pasos (0 a %1)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Export…</source>
        <translation>&amp;Exportar…</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Frames of %1 x %2 pixels</source>
        <translation>Fotogramas de %1 x %2 píxeles</translation>
    </message>
</context>
<context>
    <name>RacePane</name>
    <message>
        <location filename="../resources/RacePane.ui" line="+12"/>
        <source>Search</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The search this pane races</source>
        <translation>La búsqueda que corre en este panel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Distance ordering</source>
        <translation>Orden por distancia</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Depth-first: try the neighbours nearest the destination first</source>
        <translation>En profundidad: probar primero los vecinos más cercanos al destino</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loop elimination</source>
        <translation>Eliminación de bucles</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Depth-first: cut the small loops out of the path found</source>
        <translation>En profundidad: quitar los bucles pequeños del camino encontrado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Race pane picture</source>
        <translation>Imagen del panel de carrera</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Double-click (or Enter) to open this search in the search inspector at this step</source>
        <translation>Doble clic (o Intro) para abrir esta búsqueda en el inspector de búsqueda en este paso</translation>
    </message>
    <message>
        <location filename="../ui/race/RacePane.cpp" line="+67"/>
        <source>Searching…</source>
        <translation>Buscando…</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Too many steps to keep for the race. Cells expanded: %L1, largest frontier: %L2, %3</source>
        <translation>Demasiados pasos para guardarlos en la carrera. Casillas expandidas: %L1, frontera máxima: %L2, %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no path</source>
        <translation>sin camino</translation>
    </message>
    <message numerus="yes">
        <location line="-1"/>
        <source>path of %Ln step(s)</source>
        <translation>
            <numerusform>camino de %Ln paso</numerusform>
            <numerusform>camino de %Ln pasos</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cells expanded: %L1 · frontier: %L2 now, %L3 at most</source>
        <translation>Casillas expandidas: %L1 · frontera: %L2 ahora, %L3 como máximo</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>Path: %Ln step(s)</source>
        <translation>
            <numerusform>Camino: %Ln paso</numerusform>
            <numerusform>Camino: %Ln pasos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>done after %Ln</source>
        <translation>
            <numerusform>terminada tras %Ln paso</numerusform>
            <numerusform>terminada tras %Ln pasos</numerusform>
        </translation>
    </message>
    <message>
        <location line="-3"/>
        <source>No path</source>
        <translation>Sin camino</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>distance ordering</source>
        <translation>orden por distancia</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>table order</source>
        <translation>orden de la tabla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>loop elimination</source>
        <translation>eliminación de bucles</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>no loop elimination</source>
        <translation>sin eliminación de bucles</translation>
    </message>
</context>
<context>
    <name>RaceRanking</name>
    <message>
        <location filename="../ui/race/RaceRanking.cpp" line="+114"/>
        <source>No search found a path: the destination cannot be reached from the start.</source>
        <translation>Ninguna búsqueda encontró un camino: el destino no se puede alcanzar desde el inicio.</translation>
    </message>
    <message numerus="yes">
        <location line="-9"/>
        <source>No search found a path, though the destination can be reached in %Ln step(s).</source>
        <translation>
            <numerusform>Ninguna búsqueda encontró un camino, aunque el destino se puede alcanzar en %Ln paso.</numerusform>
            <numerusform>Ninguna búsqueda encontró un camino, aunque el destino se puede alcanzar en %Ln pasos.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No search found a path: the destination cannot be reached from the start within the search region.</source>
        <translation>Ninguna búsqueda encontró un camino: el destino no se puede alcanzar desde el inicio dentro de la zona de búsqueda.</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>%1 found a shortest path after %L2 cell(s)</source>
        <translation>
            <numerusform>%1 encontró un camino más corto tras %L2 casilla</numerusform>
            <numerusform>%1 encontró un camino más corto tras %L2 casillas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1 found a path of %L2 steps after %L3 cell(s)</source>
        <translation>
            <numerusform>%1 encontró un camino de %L2 pasos tras %L3 casilla</numerusform>
            <numerusform>%1 encontró un camino de %L2 pasos tras %L3 casillas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>%1. %2 found none after %L3 cell(s).</source>
        <translation>
            <numerusform>%1. %2 no encontró ninguno tras %L3 casilla.</numerusform>
            <numerusform>%1. %2 no encontró ninguno tras %L3 casillas.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1. %2 needed %L3.</source>
        <translation>%1. %2 necesitó %L3.</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1. %2 needed only %L3 cell(s), but its path is %L4 steps longer.</source>
        <translation>
            <numerusform>%1. %2 necesitó solo %L3 casilla, pero su camino tiene %L4 pasos más.</numerusform>
            <numerusform>%1. %2 necesitó solo %L3 casillas, pero su camino tiene %L4 pasos más.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1. %2 did as well.</source>
        <translation>%1. %2 lo hizo igual de bien.</translation>
    </message>
</context>
<context>
    <name>RaceSearches</name>
    <message>
        <location filename="../resources/RaceSearches.ui" line="+6"/>
        <source>Race searches</source>
        <translation>Carrera de búsquedas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Searches:</source>
        <translation>&amp;Búsquedas:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Searches in the race</source>
        <translation>Búsquedas en la carrera</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>How many searches race side by side</source>
        <translation>Cuántas búsquedas compiten una al lado de otra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Region:</source>
        <translation>&amp;Zona:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Region</source>
        <translation>Zona</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Where every search may go</source>
        <translation>Por dónde puede ir cada búsqueda</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Legend</source>
        <translation>Leyenda</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Race step</source>
        <translation>Paso de la carrera</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Step of the race: one cell expanded by every search</source>
        <translation>Paso de la carrera: cada búsqueda expande una casilla</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>|&lt;</source>
        <translation>|&lt;</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>First step</source>
        <translation>Primer paso</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>First step (Home)</source>
        <translation>Primer paso (Inicio)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Step back</source>
        <translation>Paso atrás</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Step back (Left)</source>
        <translation>Paso atrás (flecha izquierda)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Play or pause (Space)</source>
        <translation>Reproducir o pausar (Espacio)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Step forward</source>
        <translation>Paso adelante</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Step forward (Right)</source>
        <translation>Paso adelante (flecha derecha)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&gt;|</source>
        <translation>&gt;|</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last step</source>
        <translation>Último paso</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last step (End)</source>
        <translation>Último paso (Fin)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>S&amp;peed:</source>
        <translation>&amp;Velocidad:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Race steps per second when playing</source>
        <translation>Pasos de la carrera por segundo al reproducir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sa&amp;ve picture…</source>
        <translation>Guardar &amp;imagen…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save picture</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the window&apos;s picture at this step as PNG (Ctrl+S)</source>
        <translation>Guardar la imagen de la ventana en este paso como PNG (Ctrl+S)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export animation</source>
        <translation>Exportar animación</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Write the race as an animated GIF, for a slide</source>
        <translation>Escribir la carrera como GIF animado, para una diapositiva</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>E&amp;xport animation…</source>
        <translation>E&amp;xportar animación…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ranking</source>
        <translation>Clasificación</translation>
    </message>
</context>
<context>
    <name>RaceSearchesForm</name>
    <message>
        <location filename="../ui/race/RaceSearchesForm.cpp" line="+41"/>
        <source>Search region</source>
        <translation>Zona de búsqueda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Whole maze</source>
        <translation>Todo el laberinto</translation>
    </message>
    <message>
        <location filename="../ui/race/RaceRanking.cpp" line="-102"/>
        <source>Search</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Found</source>
        <translation>Encontrado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Path length</source>
        <translation>Longitud del camino</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shortest</source>
        <translation>El más corto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cells expanded</source>
        <translation>Casillas expandidas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Largest frontier</source>
        <translation>Frontera máxima</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Steps to finish</source>
        <translation>Pasos hasta terminar</translation>
    </message>
    <message>
        <location filename="../ui/race/RaceSearchesForm.cpp" line="+144"/>
        <source>From (%1,%2) to (%3,%4)</source>
        <translation>De (%1,%2) a (%3,%4)</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Step %L1 of %L2</source>
        <translation>Paso %L1 de %L2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The ranking shows once every search has finished (End jumps there).</source>
        <translation>La clasificación aparece cuando todas las búsquedas han terminado (Fin salta hasta allí).</translation>
    </message>
    <message>
        <location filename="../ui/race/RaceRanking.cpp" line="+8"/>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <location filename="../ui/race/RaceSearchesForm.cpp" line="-242"/>
        <source>This race ran on an earlier maze: the maze has changed since. Search again in the main window to race on it.</source>
        <translation>Esta carrera se hizo en un laberinto anterior: el laberinto ha cambiado desde entonces. Vuelve a buscar en la ventana principal para hacer la carrera en él.</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>No start and destination yet. Choose Mode &gt; Orvanta and click a start cell and a destination cell, or open an example from File &gt; Examples and press “Race searches on them”; the race then runs on them.</source>
        <translation>Aún no hay inicio ni destino. Elige Modo &gt; Orvanta y haz clic en una casilla de inicio y en una casilla de destino, o abre un ejemplo desde Archivo &gt; Ejemplos y pulsa «Hacer una carrera de búsquedas con ellos»; luego la carrera se hace con ellos.</translation>
    </message>
    <message>
        <location line="+188"/>
        <source>Save the race&apos;s picture</source>
        <translation>Guardar la imagen de la carrera</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PNG pictures (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The picture could not be saved to %1.</source>
        <translation>No se pudo guardar la imagen en %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The animation was written to %1.</source>
        <translation>La animación se escribió en %1.</translation>
    </message>
</context>
<context>
    <name>ReplayDescription</name>
    <message>
        <location filename="../ui/inspector/StepWords.cpp" line="+9"/>
        <source>left</source>
        <translation>izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>up</source>
        <translation>arriba</translation>
    </message>
    <message>
        <location filename="../ui/inspector/StepPanel.cpp" line="-145"/>
        <location filename="../ui/inspector/StepWords.cpp" line="+1"/>
        <source>right</source>
        <translation>derecha</translation>
    </message>
    <message>
        <location filename="../ui/inspector/StepWords.cpp" line="+1"/>
        <source>down</source>
        <translation>abajo</translation>
    </message>
    <message numerus="yes">
        <location filename="../ui/inspector/StepPanel.cpp" line="+3"/>
        <location filename="../ui/inspector/StepWords.cpp" line="+16"/>
        <source>%Ln step(s)</source>
        <translation>
            <numerusform>%Ln paso</numerusform>
            <numerusform>%Ln pasos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../ui/inspector/StepWords.cpp" line="+5"/>
        <source>%Ln cell(s)</source>
        <translation>
            <numerusform>%Ln casilla</numerusform>
            <numerusform>%Ln casillas</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../ui/inspector/DepthFirstWords.cpp" line="+16"/>
        <source>push %1</source>
        <translation>apilar %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>from %1 try %2: push %3, distance %4; no more directions to try at %1</source>
        <translation>desde %1 probar hacia %2: apilar %3, distancia %4; no quedan direcciones que probar en %1</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>from %1 try %2: push %3, distance %4; %n more direction(s) to try at %1</source>
        <translation>
            <numerusform>desde %1 probar hacia %2: apilar %3, distancia %4; queda %n dirección que probar en %1</numerusform>
            <numerusform>desde %1 probar hacia %2: apilar %3, distancia %4; quedan %n direcciones que probar en %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>from %1 try %2: push %3; no more directions to try at %1</source>
        <translation>desde %1 probar hacia %2: apilar %3; no quedan direcciones que probar en %1</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>from %1 try %2: push %3; %n more direction(s) to try at %1</source>
        <translation>
            <numerusform>desde %1 probar hacia %2: apilar %3; queda %n dirección que probar en %1</numerusform>
            <numerusform>desde %1 probar hacia %2: apilar %3; quedan %n direcciones que probar en %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+23"/>
        <source>nothing more to try at %1: back to %2</source>
        <translation>nada más que probar en %1: volver a %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>arrive at %1: the stack is the path, %2</source>
        <translation>llegar a %1: la pila es el camino, %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>no path: every cell the start can reach has been tried, and the stack is empty</source>
        <translation>sin camino: se han probado todas las casillas a las que se llega desde el inicio, y la pila está vacía</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>loop elimination, pass %1: %2 is next to %3, so the %4 between them are cut out</source>
        <translation>eliminación de bucles, pasada %1: %2 está junto a %3, así que se quitan las casillas que hay entre ellas (%4)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>loop elimination, pass %1 finds no shortcut: the final path has %2</source>
        <translation>eliminación de bucles, la pasada %1 no encuentra ningún atajo: el camino final tiene %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>loop elimination, pass %1 ends: %2 become %3</source>
        <translation>eliminación de bucles, termina la pasada %1: de %2 a %3</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>tried, a dead end</source>
        <translation>probada, un callejón sin salida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>visited already</source>
        <translation>ya visitada</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>to try</source>
        <translation>por probar</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Pushes: %L1
Backtracks: %L2
On the stack: %3
Most on the stack: %4</source>
        <translation>Apilados: %L1
Retrocesos: %L2
En la pila: %3
Máximo en la pila: %4</translation>
    </message>
    <message>
        <location line="+13"/>
        <location filename="../ui/inspector/StepPanel.cpp" line="-7"/>
        <source>Directions at %1, nearest the destination first:</source>
        <translation>Direcciones en %1, la más cercana al destino primero:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Directions at %1, in the fixed order:</source>
        <translation>Direcciones en %1, en el orden fijo:</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../ui/inspector/StepPanel.cpp" line="+2"/>
        <source>%1. %2 (distance %3): %4</source>
        <translation>%1. %2 (distancia %3): %4</translation>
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
        <translation>distancia %1</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>depth %1</source>
        <translation>profundidad %1</translation>
    </message>
    <message>
        <location filename="../ui/inspector/StepWords.cpp" line="+11"/>
        <source>moves there</source>
        <translation>va allí</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>added</source>
        <translation>añadida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>reached with a smaller g: updated</source>
        <translation>alcanzada con una g menor: actualizada</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>reached by the other side: the sides meet</source>
        <translation>alcanzada por el otro lado: los lados se encuentran</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a wall</source>
        <translation>una pared</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>entered already</source>
        <translation>ya visitada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>taken already</source>
        <translation>ya tomada</translation>
    </message>
    <message>
        <location filename="../ui/inspector/StepPanel.cpp" line="+3"/>
        <location filename="../ui/inspector/StepWords.cpp" line="+15"/>
        <source>outside the search region</source>
        <translation>fuera de la zona de búsqueda</translation>
    </message>
    <message>
        <location filename="../ui/inspector/StepWords.cpp" line="+2"/>
        <source>outside the grid</source>
        <translation>fuera de la cuadrícula</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not tried</source>
        <translation>sin probar</translation>
    </message>
    <message>
        <location filename="../ui/inspector/ReplayDescription.cpp" line="+21"/>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>add %1</source>
        <translation>añadir %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>update %1</source>
        <translation>actualizar %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the other side has reached %1</source>
        <translation>el otro lado ya ha llegado a %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>nothing new to add</source>
        <translation>nada nuevo que añadir</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the destination&apos;s side</source>
        <translation>el lado del destino</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the start&apos;s side</source>
        <translation>el lado del inicio</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>turn left</source>
        <translation>girar a la izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>go straight</source>
        <translation>seguir recto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>turn right</source>
        <translation>girar a la derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>turn back</source>
        <translation>dar media vuelta</translation>
    </message>
    <message>
        <location filename="../ui/inspector/DepthFirstWords.cpp" line="-103"/>
        <location filename="../ui/inspector/ReplayDescription.cpp" line="+10"/>
        <source>start at %1, the only cell on the stack</source>
        <translation>empezar en %1, la única casilla de la pila</translation>
    </message>
    <message>
        <location filename="../ui/inspector/ReplayDescription.cpp" line="+2"/>
        <source>stand on the start %1 facing right, the left hand on the wall</source>
        <translation>situarse en el inicio %1 mirando a la derecha, con la mano izquierda en la pared</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>add %1 to the queue of %2</source>
        <translation>%2: añadir %1 a su cola</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 takes %2: %3; %4</source>
        <translation>%1 toma %2: %3; %4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>take %1: %2; %3</source>
        <translation>tomar %1: %2; %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>push %1, %2</source>
        <translation>apilar %1, %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>try %1: push %2, %3</source>
        <translation>probar hacia %1: apilar %2, %3</translation>
    </message>
    <message>
        <location filename="../ui/inspector/DepthFirstWords.cpp" line="+7"/>
        <location filename="../ui/inspector/ReplayDescription.cpp" line="+6"/>
        <source>nothing more to try: the stack is empty</source>
        <translation>nada más que probar: la pila está vacía</translation>
    </message>
    <message>
        <location filename="../ui/inspector/ReplayDescription.cpp" line="+1"/>
        <source>nothing more to try: back to %1</source>
        <translation>nada más que probar: volver a %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a new round with depth limit %1: start at %2</source>
        <translation>una ronda nueva con límite de profundidad %1: empezar en %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 and move to %2, now facing %3</source>
        <translation>%1 y pasar a %2, ahora mirando hacia %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>move</source>
        <translation>avanzar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the sides meet</source>
        <translation>los lados se encuentran</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the sides meet: %1 is next to %2, which the other side reached</source>
        <translation>los lados se encuentran: %1 está junto a %2, a la que ya llegó el otro lado</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>arrive at %1: the path has %2</source>
        <translation>llegar a %1: el camino tiene %2</translation>
    </message>
    <message>
        <location filename="../ui/inspector/SearchTexts.cpp" line="-32"/>
        <source>no path: a round cut nothing off</source>
        <translation>sin camino: una ronda no cortó nada</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>no path: the start is walled in</source>
        <translation>sin camino: el inicio está rodeado de paredes</translation>
    </message>
    <message>
        <location filename="../ui/inspector/StepWords.cpp" line="-17"/>
        <source>in the open set already</source>
        <translation>ya está en el conjunto abierto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>in the stack already</source>
        <translation>ya está en la pila</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>in a queue already</source>
        <translation>ya está en una cola</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>in the queue already</source>
        <translation>ya está en la cola</translation>
    </message>
    <message>
        <location filename="../ui/inspector/ReplayDescription.cpp" line="-41"/>
        <source>add the start %1 to the open set: %2</source>
        <translation>poner el inicio %1 en el conjunto abierto: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>add the start %1 to the queue: %2</source>
        <translation>poner el inicio %1 en la cola: %2</translation>
    </message>
    <message>
        <location filename="../ui/inspector/SearchTexts.cpp" line="-89"/>
        <location line="+21"/>
        <source>no path: the open set is empty</source>
        <translation>sin camino: no queda nada en el conjunto abierto</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>no path: the stack is empty</source>
        <translation>sin camino: no queda nada en la pila</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>no path: a queue is empty</source>
        <translation>sin camino: no queda nada en una cola</translation>
    </message>
    <message>
        <location line="-61"/>
        <source>no path: the queue is empty</source>
        <translation>sin camino: no queda nada en la cola</translation>
    </message>
    <message>
        <location filename="../ui/inspector/ReplayDescription.cpp" line="+42"/>
        <source>back on %1 facing the same way: it walks in a circle, and the destination is not on the walls it follows</source>
        <translation>de nuevo en %1 mirando hacia el mismo lado: camina en círculo, y el destino no está junto a las paredes que sigue</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>loop elimination: a shortcut</source>
        <translation>eliminación de bucles: un atajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>loop elimination: %1 is next to %2, so the cells between them are cut out</source>
        <translation>eliminación de bucles: %1 está junto a %2, así que se quitan las casillas que hay entre ellas</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>loop elimination: a pass ends, the path has %1</source>
        <translation>eliminación de bucles: termina una pasada, el camino tiene %1</translation>
    </message>
    <message>
        <location filename="../ui/inspector/SearchTexts.cpp" line="-25"/>
        <source>Depth-first</source>
        <translation>En profundidad</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Breadth-first</source>
        <translation>En anchura</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>A*</source>
        <translation>A*</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Greedy best-first</source>
        <translation>Voraz primero el mejor</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Bidirectional breadth-first</source>
        <translation>En anchura bidireccional</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Iterative deepening</source>
        <translation>Profundización iterativa</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Wall follower (left hand)</source>
        <translation>Seguidor de paredes (mano izquierda)</translation>
    </message>
    <message>
        <location filename="../ui/inspector/ReplayDescription.cpp" line="+16"/>
        <source>%1, distance ordering off, loop elimination off</source>
        <translation>%1, sin orden por distancia, sin eliminación de bucles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, distance ordering off, loop elimination on</source>
        <translation>%1, sin orden por distancia, con eliminación de bucles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, distance ordering on, loop elimination off</source>
        <translation>%1, con orden por distancia, sin eliminación de bucles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, distance ordering on, loop elimination on</source>
        <translation>%1, con orden por distancia, con eliminación de bucles</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1, whole maze</source>
        <translation>%1, todo el laberinto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, search region</source>
        <translation>%1, zona de búsqueda</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Step %L1 of %L2: %3</source>
        <translation>Paso %L1 de %L2: %3</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Moves: %L1
Cells stood on: %L2
Hand: left, on the wall</source>
        <translation>Movimientos: %L1
Casillas pisadas: %L2
Mano: izquierda, en la pared</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>In the open set: %1</source>
        <translation>En el conjunto abierto: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In the stack: %1</source>
        <translation>En la pila: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In the queues: %1</source>
        <translation>En las colas: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In the queue: %1</source>
        <translation>En la cola: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cells expanded: %L1</source>
        <translation>Casillas expandidas: %L1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cells added: %L1</source>
        <translation>Casillas añadidas: %L1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Largest frontier: %1</source>
        <translation>Frontera máxima: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>
Depth limit: %L1</source>
        <translation>
Límite de profundidad: %L1</translation>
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
Mirando hacia: %1</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Neighbours tried:
</source>
        <translation>Vecinos probados:
</translation>
    </message>
    <message>
        <location filename="../ui/inspector/SearchTexts.cpp" line="-129"/>
        <location line="+110"/>
        <source>S&amp;tack, top first (number: cell):</source>
        <translation>&amp;Pila, la cima primero (número: casilla):</translation>
    </message>
    <message>
        <location line="-87"/>
        <source>&amp;Queue, front first:</source>
        <translation>&amp;Cola, el principio primero:</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>&amp;Queues, front first (start&apos;s side, then destination&apos;s):</source>
        <translation>&amp;Colas, el principio primero (lado del inicio, luego el del destino):</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>&amp;Open set, next taken first:</source>
        <translation>Conjunto &amp;abierto, el próximo en salir primero:</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&amp;Open set, nearest the destination first:</source>
        <translation>Conjunto &amp;abierto, el más cercano al destino primero:</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>The wall follower keeps no frontier: only its hand and heading.</source>
        <translation>El seguidor de paredes no guarda frontera: solo su mano y su dirección.</translation>
    </message>
    <message>
        <location filename="../ui/inspector/ReplayDescription.cpp" line="+23"/>
        <source>  (destination&apos;s side)</source>
        <translation>  (lado del destino)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  (start&apos;s side)</source>
        <translation>  (lado del inicio)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>... and %1 more</source>
        <translation>... y %1 más</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No path: the wall follower walks in a circle.</source>
        <translation>Sin camino: el seguidor de paredes camina en círculo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No path: the destination cannot be reached from the start.</source>
        <translation>Sin camino: desde el inicio no se puede llegar al destino.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Path found: %1
</source>
        <translation>Camino encontrado: %1
</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>After loop elimination: %1
</source>
        <translation>Tras eliminar bucles: %1
</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Loop elimination off: it stays %1
</source>
        <translation>Eliminación de bucles desactivada: sigue con %1
</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Shortest possible: %1
</source>
        <translation>El más corto posible: %1
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The path is as short as it can be.</source>
        <translation>El camino es el más corto posible.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ui/inspector/StepPanel.cpp" line="+1"/>
        <source>The path is %1 longer than it has to be.</source>
        <translation>El camino tiene %1 más de lo necesario.</translation>
    </message>
</context>
<context>
    <name>ReplayPicture</name>
    <message>
        <location filename="../ui/inspector/SearchTexts.cpp" line="-128"/>
        <location line="+110"/>
        <location filename="../ui/inspector/TrailLegend.cpp" line="+101"/>
        <source>on the stack</source>
        <translation>en la pila</translation>
    </message>
    <message>
        <location line="-68"/>
        <location line="+21"/>
        <source>in the open set</source>
        <translation>en el conjunto abierto</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>in the queue</source>
        <translation>en la cola</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>numbers: distance from the start</source>
        <translation>números: distancia desde el inicio</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>numbers: distance from the start; on the destination&apos;s side, from the destination</source>
        <translation>números: distancia desde el inicio; en el lado del destino, desde el destino</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>stood on</source>
        <translation>pisadas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>where it stands, facing the wedge</source>
        <translation>donde está, mirando hacia la cuña</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its walk to the destination</source>
        <translation>su recorrido hasta el destino</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>in the start&apos;s queue</source>
        <translation>en la cola del inicio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>taken by the start&apos;s side</source>
        <translation>tomadas por el lado del inicio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>in the destination&apos;s queue</source>
        <translation>en la cola del destino</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>taken by the destination&apos;s side</source>
        <translation>tomadas por el lado del destino</translation>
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
        <translation>casilla actual</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>start, destination</source>
        <translation>inicio, destino</translation>
    </message>
    <message>
        <location filename="../ui/inspector/SearchTexts.cpp" line="-65"/>
        <source>where the sides met</source>
        <translation>donde se encontraron los lados</translation>
    </message>
    <message>
        <location line="-85"/>
        <location line="+22"/>
        <location line="+19"/>
        <location line="+21"/>
        <location line="+24"/>
        <location line="+23"/>
        <source>path found</source>
        <translation>camino encontrado</translation>
    </message>
    <message>
        <location line="-112"/>
        <location line="+110"/>
        <source>entered and left</source>
        <translation>visitadas y abandonadas</translation>
    </message>
    <message>
        <location line="-87"/>
        <location line="+19"/>
        <location line="+21"/>
        <source>taken</source>
        <translation>tomadas</translation>
    </message>
    <message>
        <location line="-61"/>
        <location line="+152"/>
        <source>path found, before elimination</source>
        <translation>camino encontrado, antes de eliminar</translation>
    </message>
    <message>
        <location line="-109"/>
        <source>numbers: g+h above f</source>
        <translation>números: g+h sobre f</translation>
    </message>
    <message>
        <location filename="../ui/inspector/ReplayLegend.cpp" line="-159"/>
        <source>numbers: left out, as the cells are too small on paper to read them</source>
        <translation>números: omitidos, pues las celdas son demasiado pequeñas en papel para leerlos</translation>
    </message>
    <message>
        <source>white box: write the cell&apos;s number in it</source>
        <translation>recuadro blanco: escribe en él el número de la casilla</translation>
    </message>
    <message>
        <location line="+167"/>
        <source>numbers: f = g+h (g and h are left out on paper, where they would be too small to read)</source>
        <translation>números: f = g+h (g y h se omiten en papel, donde serían demasiado pequeños para leerse)</translation>
    </message>
    <message>
        <location filename="../ui/inspector/SearchTexts.cpp" line="+21"/>
        <source>numbers: distance to the destination</source>
        <translation>números: distancia al destino</translation>
    </message>
    <message>
        <location line="-62"/>
        <location line="+109"/>
        <source>numbers: depth</source>
        <translation>números: profundidad</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>on the stack, numbered</source>
        <translation>en la pila, con número</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>entered and abandoned</source>
        <translation>visitadas y abandonadas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>shortcut of the loop elimination</source>
        <translation>atajo de la eliminación de bucles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>final path</source>
        <translation>camino final</translation>
    </message>
    <message>
        <location filename="../ui/inspector/ReplayLegend.cpp" line="+105"/>
        <source>Cells expanded: each counts at the step that works on it, none at the first step</source>
        <translation>Casillas expandidas: cada una cuenta en el paso que la trata, ninguna en el primer paso</translation>
    </message>
</context>
<context>
    <name>SaveLesson</name>
    <message>
        <location filename="../ui/mainwindow/SaveLesson.cpp" line="+18"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This maze has pathways that cost more than 1 to enter. A maze text file (.txt) cannot keep costs: every pathway would be saved at cost 1.

Save it as a lesson file instead?</source>
        <translation>Este laberinto tiene caminos cuya entrada cuesta más de 1. Un archivo de texto de laberinto (.txt) no puede guardar costes: cada camino se guardaría con coste 1.

¿Guardarlo como archivo de lección?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save lesson…</source>
        <translation>Guardar lección…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as text file</source>
        <translation>Guardar como archivo de texto</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Lesson files (*.orvanta)</source>
        <translation>Archivos de lección (*.orvanta)</translation>
    </message>
</context>
<context>
    <name>TApieForma</name>
    <message>
        <location filename="../resources/TApieForma.ui" line="+20"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Running creature</source>
        <translation>Criatura que corre</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Orvanta v.1.1</source>
        <translation>Orvanta v.1.1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Email:</source>
        <translation>Email:</translation>
    </message>
    <message>
        <location filename="../ui/dialogs/TApieForma.cpp" line="+97"/>
        <source>Path finding algorithms are used for robotic navigation, route optimization and other applications.</source>
        <translation>Los algoritmos de búsqueda de caminos se usan en la navegación de robots, la optimización de rutas y otras aplicaciones.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The program demonstrates Orvanta. It uses Depth-First Search algorithm with Backtracking and has two optional heuristic optimizations: Least Square Method for direction estimation at every search tree node and elimination of small loops.</source>
        <translation>El programa es una demostración de Orvanta. Usa el algoritmo de búsqueda en profundidad con vuelta atrás y tiene dos optimizaciones heurísticas opcionales: el método de mínimos cuadrados para estimar la dirección en cada nodo del árbol de búsqueda y la eliminación de bucles pequeños.</translation>
    </message>
</context>
<context>
    <name>TNustatymaiForm</name>
    <message>
        <location filename="../resources/TNustatymaiForm.ui" line="+20"/>
        <source>Program settings</source>
        <translation>Ajustes del programa</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Use apriori knowledge about final destination point</source>
        <translation>Usar conocimiento previo del punto de destino</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Use elimination of small loops in the path</source>
        <translation>Eliminar los bucles pequeños del camino</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+13"/>
        <source>Movement speed</source>
        <translation>Vel. al andar</translation>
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
        <translation>Vel. de animación</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Max</source>
        <translation>Máx</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>Laberinto</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open lesson…</source>
        <translation>Abrir lección…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save lesson…</source>
        <translation>Guardar lección…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save picture…</source>
        <translation>Guardar imagen…</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../ui/mainwindow/TPagrindineForm.cpp" line="+269"/>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../ui/mainwindow/TPagrindineForm.cpp" line="+0"/>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Generate maze…</source>
        <translation>Generar laberinto…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Map editor</source>
        <translation>Editor de mapa</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Program settings</source>
        <translation>Ajustes del programa</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Texture settings</source>
        <translation>Ajustes de texturas</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Getting started</source>
        <translation>Primeros pasos</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Search inspector</source>
        <translation>Inspector de búsqueda</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Compare heuristics</source>
        <translation>Comparar heurísticas</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Race searches…</source>
        <translation>Carrera de búsquedas…</translation>
    </message>
    <message>
        <location filename="../ui/mainwindow/TPagrindineForm.cpp" line="-201"/>
        <source>PNG images (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Maze TXT Files (*.txt);;Maze TXT Files (*.txt)</source>
        <translation>Archivos TXT de laberinto (*.txt);;Archivos TXT de laberinto (*.txt)</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>Cannot write the picture to %1</source>
        <translation>No se puede escribir la imagen en %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Redo stroke</source>
        <translation>Rehacer trazo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Undo stroke</source>
        <translation>Deshacer trazo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Redo New</source>
        <translation>Rehacer Nuevo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Undo New</source>
        <translation>Deshacer Nuevo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Redo Open</source>
        <translation>Rehacer Abrir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Undo Open</source>
        <translation>Deshacer Abrir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Redo Generate</source>
        <translation>Rehacer Generar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Undo Generate</source>
        <translation>Deshacer Generar</translation>
    </message>
</context>
<context>
    <name>TTeksturuForm</name>
    <message>
        <location filename="../resources/TTeksturuForm.ui" line="+20"/>
        <source>Texture settings</source>
        <translation>Texturas</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Wall</source>
        <translation>Pared</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Pathway</source>
        <translation>Pasillo</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>Pathway texture</source>
        <translation>Textura de pasillo</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Chosen pathway texture</source>
        <translation>Textura de pasillo elegida</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Wall texture</source>
        <translation>Textura de pared</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Chosen wall texture</source>
        <translation>Textura de pared elegida</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location filename="../ui/dialogs/TTeksturuForm.cpp" line="+53"/>
        <source>Pathway texture %1</source>
        <translation>Textura de pasillo %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wall texture %1</source>
        <translation>Textura de pared %1</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <location filename="../build/i18n/WebPageTexts.cpp" line="+2"/>
        <source>This view is not part of this copy of the page.</source>
        <translation>Esta vista no forma parte de esta copia de la página.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A maze has 1 to %1 columns and 1 to %1 rows.</source>
        <translation>Un laberinto tiene de 1 a %1 columnas y de 1 a %1 filas.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This maze has cells other than walls and pathways, which a link cannot hold. Save it as a file and send the file instead.</source>
        <translation>Este laberinto tiene casillas que no son ni muros ni pasillos, y un enlace no puede guardarlas. Guárdalo como archivo y envía el archivo en su lugar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This maze is too large for a link (%1 characters). Save it as a file and send the file instead.</source>
        <translation>Este laberinto es demasiado grande para un enlace (%1 caracteres). Guárdalo como archivo y envía el archivo en su lugar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The link is copied.</source>
        <translation>El enlace está copiado.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select the link and copy it.</source>
        <translation>Selecciona el enlace y cópialo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The address holds no maze that can be read.</source>
        <translation>La dirección no contiene ningún laberinto legible.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A maze of %1 columns and %2 rows with %3 walls.</source>
        <translation>Un laberinto de %1 columnas y %2 filas con %3 muros.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+10"/>
        <source>Find the path</source>
        <translation>Buscar el camino</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>On the maze: arrow keys move the focus cell (with Shift ten cells; Home, End, Page Up and Page Down to the edges), Space toggles its wall, S puts the start on it and D the destination, Enter acts on it as a click does.</source>
        <translation>En el laberinto: las flechas mueven la casilla con el foco (con Mayús diez casillas; Inicio, Fin, Re Pág y Av Pág hasta los bordes), Espacio pone o quita su muro, S pone en ella el inicio y D el destino, Intro actúa sobre ella como un clic.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The dashed frame shows the search region: the cells a search in the search region may enter.</source>
        <translation>El marco discontinuo muestra la región de búsqueda: las casillas en las que puede entrar una búsqueda en la región de búsqueda.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In the Maze mode click a pathway for the start, then one for the destination; drag the creature or the marker to move them.</source>
        <translation>En el modo Laberinto haz clic en un pasillo para el inicio y luego en otro para el destino; arrastra la criatura o la marca para moverlos.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can also drop a maze file on the maze.</source>
        <translation>También puedes soltar un archivo de laberinto sobre el laberinto.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Example</source>
        <translation>Ejemplo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the example</source>
        <translation>Abrir el ejemplo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Search</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Where</source>
        <translation>Dónde</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The link holds the maze, its start and destination and the chosen search.</source>
        <translation>El enlace contiene el laberinto, su inicio y su destino y la búsqueda elegida.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the link</source>
        <translation>Copiar el enlace</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Link</source>
        <translation>Enlace</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>No search yet. Choose the Maze mode and click a start cell and a destination cell; the search then shows here step by step.</source>
        <translation>Aún no hay ninguna búsqueda. Elige el modo Laberinto y haz clic en una casilla de inicio y en una de destino; después la búsqueda se verá aquí paso a paso.</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>No search yet: choose the Maze mode and click a start cell and a destination cell, then compare.</source>
        <translation>Aún no hay ninguna búsqueda: elige el modo Laberinto, haz clic en una casilla de inicio y en una de destino y luego compara.</translation>
    </message>
    <message>
        <source>No start and destination yet. Choose the Maze mode and click a start cell and a destination cell, or open an example; the race then runs on them.</source>
        <translation>Aún no hay inicio ni destino. Elige el modo Laberinto y haz clic en una casilla de inicio y en una casilla de destino, o abre un ejemplo; luego la carrera se hace con ellos.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../ui/mainwindow/ProgramCommandLine.cpp" line="+46"/>
        <source>Path finding in a grid maze: depth-first search with backtracking.</source>
        <translation>Búsqueda de caminos en un laberinto de casillas: búsqueda en profundidad con vuelta atrás.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Displays help on commandline options.</source>
        <translation>Muestra la ayuda sobre las opciones de la línea de órdenes.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Shows the program in the language &lt;code&gt; (%1) instead of the user&apos;s own.</source>
        <translation>Muestra el programa en el idioma &lt;code&gt; (%1) en lugar del idioma del usuario.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Maze file to open.</source>
        <translation>Archivo de laberinto que se va a abrir.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Only one maze file can be opened.</source>
        <translation>Solo se puede abrir un archivo de laberinto.</translation>
    </message>
</context>
</TS>

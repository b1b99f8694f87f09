<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_GB">
<context>
    <name>Desktop</name>
    <message>
        <location filename="../desktop_texts.cpp" line="15"/>
        <source>Daily Task List</source>
        <translation>Lista de tareas del día</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="16"/>
        <source>todo;to-do;task;tasks;list;checklist;day;today;planner;</source>
        <translation>tareas;tarea;pendientes;lista;lista de comprobación;día;hoy;planificador;</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="17"/>
        <source>Your daily list</source>
        <translation>Tu lista del día</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="18"/>
        <source>Wendle keeps one short list of tasks for the current day in a small floating window that stays above your other windows. Add a task from anywhere with Ctrl+Alt+T, tick it off, and a moment later it is filed away in an archive of past days.</source>
        <translation>Wendle guarda una lista corta de tareas para el día de hoy en una pequeña ventana flotante que se mantiene por encima de las demás. Añade una tarea desde cualquier lugar con Ctrl+Alt+T, márcala como hecha y, un momento después, se archiva entre los días pasados.</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="23"/>
        <source>Tasks are typed in a compact syntax: a trailing “!” pins a task, “*” repeats it every day, “*w” on weekdays, “//” adds a note, and a date such as “&gt;12/9” sends it to a later day. At midnight the day rolls over: what is left is filed, pinned and repeating tasks stay, and tomorrow’s tasks arrive, with a notification on the morning a scheduled task is due.</source>
        <translation>Las tareas se escriben con una sintaxis compacta: un «!» al final fija la tarea, «*» la repite cada día, «*w» entre semana, «//» añade una nota y una fecha como «&gt;12/9» la envía a un día posterior. A medianoche cambia el día: lo que queda se archiva, las tareas fijadas y las que se repiten se quedan, y llegan las tareas de mañana, con una notificación la mañana en que vence una tarea programada.</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="30"/>
        <source>A tray icon with the number of open tasks</source>
        <translation>Un icono en la bandeja con el número de tareas pendientes</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="31"/>
        <source>Pins, highlights, notes, reordering and undo for every change</source>
        <translation>Fijar, resaltar, notas, reordenar y deshacer cualquier cambio</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="32"/>
        <source>A searchable archive, and the scheduled days ahead</source>
        <translation>Un archivo con búsqueda y los próximos días programados</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="33"/>
        <source>Copy the day as plain text, paste or drop text as tasks</source>
        <translation>Copiar el día como texto sin formato, pegar o soltar texto como tareas</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="34"/>
        <source>Light and dark appearance, warm or white paper, three text sizes</source>
        <translation>Aspecto claro y oscuro, papel cálido o blanco, tres tamaños de texto</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="36"/>
        <source>Twelve interface languages</source>
        <translation>Doce idiomas de interfaz</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="37"/>
        <source>Everything stays on your computer, in one JSON file with a backup for each day.</source>
        <translation>Todo se queda en tu ordenador, en un único archivo JSON con una copia de seguridad por cada día.</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="40"/>
        <source>The day’s list in its floating window</source>
        <translation>La lista del día en su ventana flotante</translation>
    </message>
</context>
<context>
    <name>Wendle</name>
    <message>
        <location filename="../keys.cpp" line="10"/>
        <source>Add a task</source>
        <translation>Añadir una tarea</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="11"/>
        <source>all done</source>
        <translation>todo hecho</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="12"/>
        <source>Archive</source>
        <translation>Historial</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="13"/>
        <source>tomorrow</source>
        <translation>mañana</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="14"/>
        <source>Tick</source>
        <translation>Marcar</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="15"/>
        <source>Untick</source>
        <translation>Desmarcar</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="16"/>
        <source>Add note</source>
        <translation>Añadir nota</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="17"/>
        <source>Edit note</source>
        <translation>Editar nota</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="18"/>
        <source>Highlight</source>
        <translation>Resaltar</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="19"/>
        <source>Remove highlight</source>
        <translation>Quitar resaltado</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="20"/>
        <source>Pin to top</source>
        <translation>Fijar arriba</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="21"/>
        <source>Unpin</source>
        <translation>Dejar de fijar</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="22"/>
        <source>Move to tomorrow</source>
        <translation>Pasar a mañana</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="23"/>
        <source>Move to today</source>
        <translation>Pasar a hoy</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="24"/>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="25"/>
        <source>No repeat</source>
        <translation>No repetir</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="26"/>
        <source>Every day</source>
        <translation>Cada día</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="27"/>
        <source>Weekdays only</source>
        <translation>Solo entre semana</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="28"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="29"/>
        <source>Bring back to today</source>
        <translation>Devolver a hoy</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="30"/>
        <source>Past days will collect here at midnight.</source>
        <translation>Los días pasados se guardarán aquí a medianoche.</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="31"/>
        <source>Yesterday</source>
        <translation>Ayer</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="32"/>
        <source>M–F</source>
        <translation>L–V</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="33"/>
        <source>Repeats every day</source>
        <translation>Se repite cada día</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="34"/>
        <source>Repeats Mon–Fri</source>
        <translation>Se repite lun–vie</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="35"/>
        <source>Past days</source>
        <translation>Días pasados</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="36"/>
        <source>Back to today</source>
        <translation>Volver a hoy</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="37"/>
        <source>Double-click to collapse</source>
        <translation>Doble clic para contraer</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="38"/>
        <source>Quit Wendle</source>
        <translation>Salir de Wendle</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="39"/>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="40"/>
        <source>New Task</source>
        <translation>Nueva tarea</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="41"/>
        <source>Copy Day as Text</source>
        <translation>Copiar día como texto</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="42"/>
        <source>Paste Clipboard as Tasks</source>
        <translation>Pegar portapapeles como tareas</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="43"/>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="44"/>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="45"/>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="46"/>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="47"/>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="48"/>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="49"/>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="50"/>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="51"/>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="52"/>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="53"/>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="54"/>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="55"/>
        <source>Serif</source>
        <translation>Con serifa</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="56"/>
        <source>Rounded</source>
        <translation>Redondeada</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="57"/>
        <source>Text Size</source>
        <translation>Tamaño del texto</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="58"/>
        <source>Small</source>
        <translation>Pequeño</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="59"/>
        <source>Medium</source>
        <translation>Mediano</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="60"/>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="61"/>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="62"/>
        <source>Minimise</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="63"/>
        <source>Compact</source>
        <translation>Compacto</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="64"/>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="65"/>
        <source>Mega</source>
        <translation>Mega</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="66"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="67"/>
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="68"/>
        <source>Warm</source>
        <translation>Cálido</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="69"/>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="70"/>
        <source>Margin</source>
        <translation>Margen</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="71"/>
        <source>Reset to Defaults</source>
        <translation>Restablecer valores</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="72"/>
        <source>Adding tasks</source>
        <translation>Añadir tareas</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="73"/>
        <source>About Wendle</source>
        <translation>Acerca de Wendle</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="74"/>
        <source>Check for Updates…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="75"/>
        <source>Send Feedback</source>
        <translation>Enviar comentarios</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="76"/>
        <source>Indent for a note</source>
        <translation>Sangría para una nota</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="77"/>
        <source>Send to a day</source>
        <translation>Enviar a un día</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="78"/>
        <source>Arrive pinned</source>
        <translation>Llega fijada</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="79"/>
        <source>Pick a date</source>
        <translation>Elegir una fecha</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="80"/>
        <source>Future days</source>
        <translation>Días futuros</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="81"/>
        <source>On your list today.</source>
        <translation>En tu lista de hoy.</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="82"/>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="83"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="84"/>
        <source>Notes &amp; markers</source>
        <translation>Notas y marcas</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="85"/>
        <source>Working the list</source>
        <translation>Usar la lista</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="86"/>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="87"/>
        <source>Narrow</source>
        <translation>Estrecho</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="88"/>
        <source>Flush</source>
        <translation>Sin margen</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="89"/>
        <source>Search archive</source>
        <translation>Buscar en el historial</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="90"/>
        <source>No matches</source>
        <translation>Sin resultados</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="91"/>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="92"/>
        <source>Start at Login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>%1 to do</source>
        <translation>%1 por hacer</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>Your daily list.</source>
        <translation>Tu lista del día.</translation>
    </message>
    <message>
        <source>bring Wendle forward with the entry field focused, starting it if needed</source>
        <translation>trae Wendle al frente con el campo de entrada activo y lo inicia si hace falta</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>muestra esta ayuda y termina</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>muestra la versión y termina</translation>
    </message>
    <message>
        <source>unknown option: %1</source>
        <translation>opción desconocida: %1</translation>
    </message>
    <message>
        <source>unexpected argument: %1</source>
        <translation>argumento inesperado: %1</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>la opción %1 necesita un valor</translation>
    </message>
    <message>
        <source>no display found. Wendle needs a graphical session.</source>
        <translation>no se encontró ninguna pantalla. Wendle necesita una sesión gráfica.</translation>
    </message>
    <message>
        <source>cannot open the display %1</source>
        <translation>no se puede abrir la pantalla %1</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="93"/>
        <source>Tick this task to see it filed away</source>
        <translation>Marca esta tarea para verla archivada</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="94"/>
        <source>Drag me to the top</source>
        <translation>Arrástrame arriba del todo</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="95"/>
        <source>Double-click a task to edit it</source>
        <translation>Haz doble clic en una tarea para editarla</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="96"/>
        <source>Right-click a task for everything else</source>
        <translation>Clic derecho en una tarea para todo lo demás</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="97"/>
        <source>Notes sit underneath — try typing: milk // eggs // bread</source>
        <translation>Las notas van debajo — prueba a escribir: leche // huevos // pan</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="98"/>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="99"/>
        <source>Shortcuts</source>
        <translation>Atajos</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="100"/>
        <source>New line</source>
        <translation>Nueva línea</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="101"/>
        <source>Another note</source>
        <translation>Otra nota</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="102"/>
        <source>Quick add from anywhere</source>
        <translation>Añadir rápido desde cualquier sitio</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="103"/>
        <source>Walk the notes</source>
        <translation>Recorrer las notas</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="103"/>
        <source>Next part of the window</source>
        <translation>Siguiente parte de la ventana</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="104"/>
        <source>Move task</source>
        <translation>Mover tarea</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="105"/>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Install a rounded font, such as %1, to use this design.</source>
        <translation>Instala una fuente redondeada, como %1, para usar este diseño.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Released under the MIT License.</source>
        <translation>Publicado bajo la licencia MIT.</translation>
    </message>
    <message>
        <source>Wendle %1 is available.</source>
        <translation>Wendle %1 está disponible.</translation>
    </message>
    <message>
        <source>Open Release Page</source>
        <translation>Abrir la página de la versión</translation>
    </message>
    <message>
        <source>%1 was open to other users; Wendle made it private (mode 0700).</source>
        <translation>%1 estaba abierta a otros usuarios; Wendle la ha hecho privada (modo 0700).</translation>
    </message>
    <message>
        <source>%1 belongs to another user; Wendle leaves its permissions as they are.</source>
        <translation>%1 pertenece a otro usuario; Wendle deja sus permisos como están.</translation>
    </message>
    <message>
        <source>%1 could not be made private (%2).</source>
        <translation>No se pudo hacer privada %1 (%2).</translation>
    </message>
    <message>
        <source>Wendle cannot start: %1 is not a private folder of yours.</source>
        <translation>Wendle no puede iniciarse: %1 no es una carpeta privada tuya.</translation>
    </message>
    <message>
        <source>Wendle cannot start: its lock file %1 cannot be created (%2).</source>
        <translation>Wendle no puede iniciarse: no se puede crear su archivo de bloqueo %1 (%2).</translation>
    </message>
    <message>
        <source>Wendle cannot start: its lock file %1 is not a file of yours.</source>
        <translation>Wendle no puede iniciarse: su archivo de bloqueo %1 no es un archivo tuyo.</translation>
    </message>
    <message>
        <source>Wendle is already running but did not answer at %1.</source>
        <translation>Wendle ya se está ejecutando, pero no respondió en %1.</translation>
    </message>
    <message>
        <source>Wendle is up to date.</source>
        <translation>Wendle está actualizado.</translation>
    </message>
    <message>
        <source>Could not check for updates.</source>
        <translation>No se pudo comprobar si hay actualizaciones.</translation>
    </message>
    <message>
        <source>Updates come from the system&apos;s package manager.</source>
        <translation>Las actualizaciones llegan a través del gestor de paquetes del sistema.</translation>
    </message>
    <message>
        <source>The release feed must use https.</source>
        <translation>El canal de versiones debe usar https.</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>No se pudo contactar con el servidor de actualizaciones.</translation>
    </message>
    <message>
        <source>The release feed is not readable.</source>
        <translation>El canal de versiones no se puede leer.</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>%1 is used by another application.</source>
        <translation>Otra aplicación usa %1.</translation>
    </message>
    <message>
        <source>%1 cannot be used as a global key on this keyboard.</source>
        <translation>%1 no se puede usar como tecla global en este teclado.</translation>
    </message>
    <message>
        <source>The desktop did not allow %1 as the quick-add key.</source>
        <translation>El escritorio no permitió %1 como tecla de añadir rápido.</translation>
    </message>
    <message>
        <source>The desktop has not answered the request for %1.</source>
        <translation>El escritorio no ha respondido a la solicitud de %1.</translation>
    </message>
    <message>
        <source>This desktop offers no global keys: %1 does nothing here.</source>
        <translation>Este escritorio no ofrece teclas globales: %1 no hace nada aquí.</translation>
    </message>
    <message>
        <source>%1 works only inside X11 applications: this desktop offers no global shortcuts.</source>
        <translation>%1 solo funciona dentro de aplicaciones X11: este escritorio no ofrece atajos globales.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Quick-Add Key…</source>
        <translation>Tecla de añadir rápido…</translation>
    </message>
    <message>
        <source>Quick-Add Key</source>
        <translation>Tecla de añadir rápido</translation>
    </message>
    <message>
        <source>Press the keys that bring Wendle forward from anywhere.</source>
        <translation>Pulsa las teclas que traen Wendle al frente desde cualquier sitio.</translation>
    </message>
    <message>
        <source>Trying %1…</source>
        <translation>Probando %1…</translation>
    </message>
    <message>
        <source>%1 works: it brings Wendle forward from anywhere.</source>
        <translation>%1 funciona: trae Wendle al frente desde cualquier sitio.</translation>
    </message>
    <message>
        <source>%1 stays the quick-add key.</source>
        <translation>%1 sigue siendo la tecla de añadir rápido.</translation>
    </message>
    <message>
        <source>Use %1, %2 or %3 with the key.</source>
        <translation>Usa %1, %2 o %3 con la tecla.</translation>
    </message>
    <message>
        <source>No key reached Wendle: another application may hold it.</source>
        <translation>Ninguna tecla llegó a Wendle: puede que otra aplicación la tenga.</translation>
    </message>
    <message>
        <source>No quick-add key: the tray and a new launch bring Wendle forward.</source>
        <translation>Sin tecla de añadir rápido: la bandeja y un nuevo inicio traen Wendle al frente.</translation>
    </message>
    <message>
        <source>Reset to %1</source>
        <translation>Restablecer a %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Quick add from anywhere (unavailable)</source>
        <translation>Añadir rápido desde cualquier sitio (no disponible)</translation>
    </message>
    <message>
        <source>Not saved: %1. Wendle keeps your changes and tries again.</source>
        <translation>No guardado: %1. Wendle conserva tus cambios y lo vuelve a intentar.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>el disco es de solo lectura</translation>
    </message>
    <message>
        <source>permission was denied</source>
        <translation>se denegó el permiso</translation>
    </message>
    <message>
        <source>the system reported an error</source>
        <translation>el sistema informó de un error</translation>
    </message>
    <message>
        <source>Wendle could not save your tasks</source>
        <translation>Wendle no pudo guardar tus tareas</translation>
    </message>
    <message>
        <source>Start at Login could not be turned on: %1.</source>
        <translation>No se pudo activar «Abrir al iniciar sesión»: %1.</translation>
    </message>
    <message>
        <source>Start at Login could not be turned off: %1.</source>
        <translation>No se pudo desactivar «Abrir al iniciar sesión»: %1.</translation>
    </message>
    <message>
        <source>Add %1 tasks?</source>
        <translation>¿Añadir %1 tareas?</translation>
    </message>
    <message>
        <source>Each line of the text becomes a task.</source>
        <translation>Cada línea del texto se convierte en una tarea.</translation>
    </message>
    <message>
        <source>Add Tasks</source>
        <translation>Añadir tareas</translation>
    </message>
    <message>
        <source>Tick: %1</source>
        <translation>Marcar: %1</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Fijada</translation>
    </message>
    <message>
        <source>Highlighted</source>
        <translation>Resaltada</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecha</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="106"/>
        <source>%1 adds · %2 for another line · %3 for tomorrow · &quot;task // note&quot; attaches a note · trailing ! pins, * repeats, *w repeats Mon–Fri</source>
        <translation>%1 añade · %2 otra línea · %3 para mañana · &quot;tarea // nota&quot; añade una nota · ! fija, * repite, *w entre semana</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_GB">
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
        <source>No feedback address is set in this build.</source>
        <translation>Esta versión no tiene una dirección para comentarios.</translation>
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
        <source>Wendle is up to date.</source>
        <translation>Wendle está actualizado.</translation>
    </message>
    <message>
        <source>Could not check for updates.</source>
        <translation>No se pudo buscar actualizaciones.</translation>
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
        <location filename="../keys.cpp" line="106"/>
        <source>Return adds · Shift+Return for another line · Alt+Return for tomorrow · &quot;task // note&quot; attaches a note · trailing ! pins, * repeats, *w repeats Mon–Fri</source>
        <translation>Intro añade · Shift+Intro otra línea · Alt+Intro para mañana · &quot;tarea // nota&quot; añade una nota · ! fija, * repite, *w entre semana</translation>
    </message>
</context>
</TS>

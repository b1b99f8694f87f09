<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_GB">
<context>
    <name>Desktop</name>
    <message>
        <location filename="../desktop_texts.cpp" line="15"/>
        <source>Daily Task List</source>
        <translation>Liste de tâches du jour</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="16"/>
        <source>todo;to-do;task;tasks;list;checklist;day;today;planner;</source>
        <translation>tâches;tâche;à faire;liste;liste de contrôle;jour;aujourd’hui;agenda;</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="17"/>
        <source>Your daily list</source>
        <translation>Votre liste du jour</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="18"/>
        <source>Wendle keeps one short list of tasks for the current day in a small floating window that stays above your other windows. Add a task from anywhere with Ctrl+Alt+T, tick it off, and a moment later it is filed away in an archive of past days.</source>
        <translation>Wendle tient une courte liste des tâches du jour dans une petite fenêtre flottante qui reste au-dessus de vos autres fenêtres. Ajoutez une tâche depuis n’importe où avec Ctrl+Alt+T, cochez-la, et un instant plus tard elle rejoint les archives des jours passés.</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="23"/>
        <source>Tasks are typed in a compact syntax: a trailing “!” pins a task, “*” repeats it every day, “*w” on weekdays, “//” adds a note, and a date such as “&gt;12/9” sends it to a later day. At midnight the day rolls over: what is left is filed, pinned and repeating tasks stay, and tomorrow’s tasks arrive, with a notification on the morning a scheduled task is due.</source>
        <translation>Les tâches se saisissent avec une syntaxe compacte : un « ! » final épingle une tâche, « * » la répète chaque jour, « *w » en semaine, « // » ajoute une note, et une date comme « &gt;12/9 » l’envoie à un jour ultérieur. À minuit, la journée se clôt : ce qui reste est archivé, les tâches épinglées et répétées restent, et les tâches de demain arrivent, avec une notification le matin où une tâche planifiée est prévue.</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="30"/>
        <source>A tray icon with the number of open tasks</source>
        <translation>Une icône dans la zone de notification avec le nombre de tâches ouvertes</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="31"/>
        <source>Pins, highlights, notes, reordering and undo for every change</source>
        <translation>Épingles, surlignage, notes, réorganisation et annulation de chaque modification</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="32"/>
        <source>A searchable archive, and the scheduled days ahead</source>
        <translation>Des archives consultables, et les jours planifiés à venir</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="33"/>
        <source>Copy the day as plain text, paste or drop text as tasks</source>
        <translation>Copier la journée en texte brut, coller ou déposer du texte comme tâches</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="34"/>
        <source>Light and dark appearance, warm or white paper, three text sizes</source>
        <translation>Apparence claire ou sombre, papier chaud ou blanc, trois tailles de texte</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="36"/>
        <source>Twelve interface languages</source>
        <translation>Douze langues d’interface</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="37"/>
        <source>Everything stays on your computer, in one JSON file with a backup for each day.</source>
        <translation>Tout reste sur votre ordinateur, dans un seul fichier JSON avec une sauvegarde pour chaque jour.</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="40"/>
        <source>The day’s list in its floating window</source>
        <translation>La liste du jour dans sa fenêtre flottante</translation>
    </message>
</context>
<context>
    <name>Wendle</name>
    <message>
        <location filename="../keys.cpp" line="10"/>
        <source>Add a task</source>
        <translation>Ajouter une tâche</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="11"/>
        <source>all done</source>
        <translation>tout est fait</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="12"/>
        <source>Archive</source>
        <translation>Archives</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="13"/>
        <source>tomorrow</source>
        <translation>demain</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="14"/>
        <source>Tick</source>
        <translation>Cocher</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="15"/>
        <source>Untick</source>
        <translation>Décocher</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="16"/>
        <source>Add note</source>
        <translation>Ajouter une note</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="17"/>
        <source>Edit note</source>
        <translation>Modifier la note</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="18"/>
        <source>Highlight</source>
        <translation>Surligner</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="19"/>
        <source>Remove highlight</source>
        <translation>Retirer le surlignage</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="20"/>
        <source>Pin to top</source>
        <translation>Épingler en haut</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="21"/>
        <source>Unpin</source>
        <translation>Désépingler</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="22"/>
        <source>Move to tomorrow</source>
        <translation>Déplacer à demain</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="23"/>
        <source>Move to today</source>
        <translation>Déplacer à aujourd’hui</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="24"/>
        <source>Repeat</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="25"/>
        <source>No repeat</source>
        <translation>Ne pas répéter</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="26"/>
        <source>Every day</source>
        <translation>Tous les jours</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="27"/>
        <source>Weekdays only</source>
        <translation>En semaine seulement</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="28"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="29"/>
        <source>Bring back to today</source>
        <translation>Ramener à aujourd’hui</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="30"/>
        <source>Past days will collect here at midnight.</source>
        <translation>Les jours passés se rangeront ici à minuit.</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="31"/>
        <source>Yesterday</source>
        <translation>Hier</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="32"/>
        <source>M–F</source>
        <translation>L–V</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="33"/>
        <source>Repeats every day</source>
        <translation>Se répète tous les jours</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="34"/>
        <source>Repeats Mon–Fri</source>
        <translation>Se répète lun–ven</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="35"/>
        <source>Past days</source>
        <translation>Jours passés</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="36"/>
        <source>Back to today</source>
        <translation>Retour à aujourd’hui</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="37"/>
        <source>Double-click to collapse</source>
        <translation>Double-clic pour replier</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="38"/>
        <source>Quit Wendle</source>
        <translation>Quitter Wendle</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="39"/>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="40"/>
        <source>New Task</source>
        <translation>Nouvelle tâche</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="41"/>
        <source>Copy Day as Text</source>
        <translation>Copier la journée en texte</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="42"/>
        <source>Paste Clipboard as Tasks</source>
        <translation>Coller le presse-papiers en tâches</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="43"/>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="44"/>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="45"/>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="46"/>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="47"/>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="48"/>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="49"/>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="50"/>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="51"/>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="52"/>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="53"/>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="54"/>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="55"/>
        <source>Serif</source>
        <translation>Serif</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="56"/>
        <source>Rounded</source>
        <translation>Arrondie</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="57"/>
        <source>Text Size</source>
        <translation>Taille du texte</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="58"/>
        <source>Small</source>
        <translation>Petite</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="59"/>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="60"/>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="61"/>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="62"/>
        <source>Minimise</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="63"/>
        <source>Compact</source>
        <translation>Compacte</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="64"/>
        <source>Regular</source>
        <translation>Normale</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="65"/>
        <source>Mega</source>
        <translation>Méga</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="66"/>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="67"/>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="68"/>
        <source>Warm</source>
        <translation>Chaud</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="69"/>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="70"/>
        <source>Margin</source>
        <translation>Marge</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="71"/>
        <source>Reset to Defaults</source>
        <translation>Réglages par défaut</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="72"/>
        <source>Adding tasks</source>
        <translation>Ajouter des tâches</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="73"/>
        <source>About Wendle</source>
        <translation>À propos de Wendle</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="74"/>
        <source>Check for Updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="75"/>
        <source>Send Feedback</source>
        <translation>Envoyer un avis</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="76"/>
        <source>Indent for a note</source>
        <translation>Retrait pour une note</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="77"/>
        <source>Send to a day</source>
        <translation>Envoyer à un jour</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="78"/>
        <source>Arrive pinned</source>
        <translation>Arrive épinglée</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="79"/>
        <source>Pick a date</source>
        <translation>Choisir une date</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="80"/>
        <source>Future days</source>
        <translation>Jours à venir</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="81"/>
        <source>On your list today.</source>
        <translation>Sur votre liste aujourd’hui.</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="82"/>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="83"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="84"/>
        <source>Notes &amp; markers</source>
        <translation>Notes et marqueurs</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="85"/>
        <source>Working the list</source>
        <translation>Gérer la liste</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="86"/>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="87"/>
        <source>Narrow</source>
        <translation>Étroite</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="88"/>
        <source>Flush</source>
        <translation>Bord à bord</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="89"/>
        <source>Search archive</source>
        <translation>Rechercher dans les archives</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="90"/>
        <source>No matches</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="91"/>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="92"/>
        <source>Start at Login</source>
        <translation>Ouvrir à la connexion</translation>
    </message>
    <message>
        <source>%1 to do</source>
        <translation>%1 à faire</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Utilisation : %1</translation>
    </message>
    <message>
        <source>Your daily list.</source>
        <translation>Votre liste du jour.</translation>
    </message>
    <message>
        <source>bring Wendle forward with the entry field focused, starting it if needed</source>
        <translation>met Wendle au premier plan, champ de saisie actif, et le lance si besoin</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>affiche cette aide et quitte</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>affiche la version et quitte</translation>
    </message>
    <message>
        <source>unknown option: %1</source>
        <translation>option inconnue : %1</translation>
    </message>
    <message>
        <source>unexpected argument: %1</source>
        <translation>argument inattendu : %1</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>l’option %1 attend une valeur</translation>
    </message>
    <message>
        <source>no display found. Wendle needs a graphical session.</source>
        <translation>aucun affichage trouvé. Wendle a besoin d’une session graphique.</translation>
    </message>
    <message>
        <source>cannot open the display %1</source>
        <translation>impossible d’ouvrir l’affichage %1</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="93"/>
        <source>Tick this task to see it filed away</source>
        <translation>Cochez cette tâche pour la voir s’archiver</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="94"/>
        <source>Drag me to the top</source>
        <translation>Faites-moi glisser en haut</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="95"/>
        <source>Double-click a task to edit it</source>
        <translation>Double-cliquez sur une tâche pour la modifier</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="96"/>
        <source>Right-click a task for everything else</source>
        <translation>Clic droit sur une tâche pour le reste</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="97"/>
        <source>Notes sit underneath — try typing: milk // eggs // bread</source>
        <translation>Les notes se placent dessous — tapez : lait // œufs // pain</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="98"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="99"/>
        <source>Shortcuts</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="100"/>
        <source>New line</source>
        <translation>Nouvelle ligne</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="101"/>
        <source>Another note</source>
        <translation>Autre note</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="102"/>
        <source>Quick add from anywhere</source>
        <translation>Ajout rapide depuis partout</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="103"/>
        <source>Walk the notes</source>
        <translation>Parcourir les notes</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="103"/>
        <source>Next part of the window</source>
        <translation>Partie suivante de la fenêtre</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="104"/>
        <source>Move task</source>
        <translation>Déplacer la tâche</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="105"/>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Install a rounded font, such as %1, to use this design.</source>
        <translation>Installez une police arrondie, comme %1, pour utiliser ce style.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Released under the MIT License.</source>
        <translation>Publié sous licence MIT.</translation>
    </message>
    <message>
        <source>Wendle %1 is available.</source>
        <translation>Wendle %1 est disponible.</translation>
    </message>
    <message>
        <source>Open Release Page</source>
        <translation>Ouvrir la page de la version</translation>
    </message>
    <message>
        <source>%1 was open to other users; Wendle made it private (mode 0700).</source>
        <translation>%1 était ouvert aux autres utilisateurs ; Wendle l’a rendu privé (mode 0700).</translation>
    </message>
    <message>
        <source>%1 belongs to another user; Wendle leaves its permissions as they are.</source>
        <translation>%1 appartient à un autre utilisateur ; Wendle laisse ses permissions telles quelles.</translation>
    </message>
    <message>
        <source>%1 could not be made private (%2).</source>
        <translation>%1 n’a pas pu être rendu privé (%2).</translation>
    </message>
    <message>
        <source>Wendle cannot start: %1 is not a private folder of yours.</source>
        <translation>Wendle ne peut pas démarrer : %1 n’est pas un dossier privé qui vous appartient.</translation>
    </message>
    <message>
        <source>Wendle cannot start: its lock file %1 cannot be created (%2).</source>
        <translation>Wendle ne peut pas démarrer : son fichier de verrou %1 ne peut pas être créé (%2).</translation>
    </message>
    <message>
        <source>Wendle cannot start: its lock file %1 is not a file of yours.</source>
        <translation>Wendle ne peut pas démarrer : son fichier de verrou %1 n’est pas un fichier qui vous appartient.</translation>
    </message>
    <message>
        <source>Wendle is already running but did not answer at %1.</source>
        <translation>Wendle est déjà lancé mais n’a pas répondu sur %1.</translation>
    </message>
    <message>
        <source>Wendle is up to date.</source>
        <translation>Wendle est à jour.</translation>
    </message>
    <message>
        <source>Could not check for updates.</source>
        <translation>Impossible de rechercher des mises à jour.</translation>
    </message>
    <message>
        <source>Updates come from the system&apos;s package manager.</source>
        <translation>Les mises à jour passent par le gestionnaire de paquets du système.</translation>
    </message>
    <message>
        <source>The release feed must use https.</source>
        <translation>Le flux des versions doit utiliser https.</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Le serveur de mises à jour est injoignable.</translation>
    </message>
    <message>
        <source>The release feed is not readable.</source>
        <translation>Le flux des versions est illisible.</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>%1 is used by another application.</source>
        <translation>%1 est utilisé par une autre application.</translation>
    </message>
    <message>
        <source>%1 cannot be used as a global key on this keyboard.</source>
        <translation>%1 ne peut pas servir de touche globale sur ce clavier.</translation>
    </message>
    <message>
        <source>The desktop did not allow %1 as the quick-add key.</source>
        <translation>Le bureau n’a pas autorisé %1 comme touche d’ajout rapide.</translation>
    </message>
    <message>
        <source>The desktop has not answered the request for %1.</source>
        <translation>Le bureau n’a pas répondu à la demande pour %1.</translation>
    </message>
    <message>
        <source>This desktop offers no global keys: %1 does nothing here.</source>
        <translation>Ce bureau n’offre pas de touches globales : %1 n’a aucun effet ici.</translation>
    </message>
    <message>
        <source>%1 works only inside X11 applications: this desktop offers no global shortcuts.</source>
        <translation>%1 ne fonctionne que dans les applications X11 : ce bureau n’offre pas de raccourcis globaux.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Quick-Add Key…</source>
        <translation>Touche d’ajout rapide…</translation>
    </message>
    <message>
        <source>Quick-Add Key</source>
        <translation>Touche d’ajout rapide</translation>
    </message>
    <message>
        <source>Press the keys that bring Wendle forward from anywhere.</source>
        <translation>Appuyez sur les touches qui font passer Wendle au premier plan depuis partout.</translation>
    </message>
    <message>
        <source>Trying %1…</source>
        <translation>Essai de %1…</translation>
    </message>
    <message>
        <source>%1 works: it brings Wendle forward from anywhere.</source>
        <translation>%1 fonctionne : la touche fait passer Wendle au premier plan depuis partout.</translation>
    </message>
    <message>
        <source>%1 stays the quick-add key.</source>
        <translation>%1 reste la touche d’ajout rapide.</translation>
    </message>
    <message>
        <source>Use %1, %2 or %3 with the key.</source>
        <translation>Utilisez %1, %2 ou %3 avec la touche.</translation>
    </message>
    <message>
        <source>No key reached Wendle: another application may hold it.</source>
        <translation>Aucune touche n’est parvenue à Wendle : une autre application la détient peut-être.</translation>
    </message>
    <message>
        <source>No quick-add key: the tray and a new launch bring Wendle forward.</source>
        <translation>Aucune touche d’ajout rapide : l’icône de la zone de notification et un nouveau lancement font passer Wendle au premier plan.</translation>
    </message>
    <message>
        <source>Reset to %1</source>
        <translation>Rétablir %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Quick add from anywhere (unavailable)</source>
        <translation>Ajout rapide depuis partout (indisponible)</translation>
    </message>
    <message>
        <source>Not saved: %1. Wendle keeps your changes and tries again.</source>
        <translation>Non enregistré : %1. Wendle garde vos modifications et réessaie.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>le disque est en lecture seule</translation>
    </message>
    <message>
        <source>permission was denied</source>
        <translation>l’autorisation a été refusée</translation>
    </message>
    <message>
        <source>the system reported an error</source>
        <translation>le système a signalé une erreur</translation>
    </message>
    <message>
        <source>Wendle could not save your tasks</source>
        <translation>Wendle n’a pas pu enregistrer vos tâches</translation>
    </message>
    <message>
        <source>Start at Login could not be turned on: %1.</source>
        <translation>Impossible d’activer « Ouvrir à la connexion » : %1.</translation>
    </message>
    <message>
        <source>Start at Login could not be turned off: %1.</source>
        <translation>Impossible de désactiver « Ouvrir à la connexion » : %1.</translation>
    </message>
    <message>
        <source>Add %1 tasks?</source>
        <translation>Ajouter %1 tâches ?</translation>
    </message>
    <message>
        <source>Each line of the text becomes a task.</source>
        <translation>Chaque ligne du texte devient une tâche.</translation>
    </message>
    <message>
        <source>Add Tasks</source>
        <translation>Ajouter les tâches</translation>
    </message>
    <message>
        <source>Tick: %1</source>
        <translation>Cocher : %1</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Épinglée</translation>
    </message>
    <message>
        <source>Highlighted</source>
        <translation>Surlignée</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Faite</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="106"/>
        <source>%1 adds · %2 for another line · %3 for tomorrow · &quot;task // note&quot; attaches a note · trailing ! pins, * repeats, *w repeats Mon–Fri</source>
        <translation>%1 ajoute · %2 nouvelle ligne · %3 pour demain · « tâche // note » ajoute une note · ! épingle, * répète, *w L–V</translation>
    </message>
</context>
</TS>

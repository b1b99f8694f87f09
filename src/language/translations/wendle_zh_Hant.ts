<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_GB">
<context>
    <name>Desktop</name>
    <message>
        <location filename="../desktop_texts.cpp" line="15"/>
        <source>Daily Task List</source>
        <translation>每日任務清單</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="16"/>
        <source>todo;to-do;task;tasks;list;checklist;day;today;planner;</source>
        <translation>待辦;待辦事項;任務;清單;列表;今天;計畫;</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="17"/>
        <source>Your daily list</source>
        <translation>你的每日清單</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="18"/>
        <source>Wendle keeps one short list of tasks for the current day in a small floating window that stays above your other windows. Add a task from anywhere with Ctrl+Alt+T, tick it off, and a moment later it is filed away in an archive of past days.</source>
        <translation>Wendle 把當天的一份簡短任務清單放在一個浮在其他視窗之上的小視窗裡。在任何地方按 Ctrl+Alt+T 就能加入任務，勾選完成後，片刻之後它就會收進過去日子的封存。</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="23"/>
        <source>Tasks are typed in a compact syntax: a trailing “!” pins a task, “*” repeats it every day, “*w” on weekdays, “//” adds a note, and a date such as “&gt;12/9” sends it to a later day. At midnight the day rolls over: what is left is filed, pinned and repeating tasks stay, and tomorrow’s tasks arrive, with a notification on the morning a scheduled task is due.</source>
        <translation>任務以簡潔的語法輸入：結尾的「!」將任務置頂，「*」每天重複，「*w」平日重複，「//」加入備註，像「&gt;12/9」這樣的日期會把任務送到之後的某一天。到了午夜就換日：剩下的任務會封存，置頂與重複的任務留下，明天的任務到來；排定任務到期那天的早上還會收到通知。</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="30"/>
        <source>A tray icon with the number of open tasks</source>
        <translation>系統匣圖示顯示未完成的任務數</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="31"/>
        <source>Pins, highlights, notes, reordering and undo for every change</source>
        <translation>置頂、醒目標示、備註、重新排序，每次變更都能復原</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="32"/>
        <source>A searchable archive, and the scheduled days ahead</source>
        <translation>可搜尋的封存，以及已排定的未來日子</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="33"/>
        <source>Copy the day as plain text, paste or drop text as tasks</source>
        <translation>將當天複製為純文字，貼上或拖放文字成為任務</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="34"/>
        <source>Light and dark appearance, warm or white paper, three text sizes</source>
        <translation>淺色與深色外觀、暖色或白色紙張、三種文字大小</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="36"/>
        <source>Twelve interface languages</source>
        <translation>十二種介面語言</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="37"/>
        <source>Everything stays on your computer, in one JSON file with a backup for each day.</source>
        <translation>所有內容都留在你的電腦上，存在一個 JSON 檔案中，每天都有一份備份。</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="40"/>
        <source>The day’s list in its floating window</source>
        <translation>浮動視窗中的當天清單</translation>
    </message>
</context>
<context>
    <name>Wendle</name>
    <message>
        <location filename="../keys.cpp" line="10"/>
        <source>Add a task</source>
        <translation>加入任務</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="11"/>
        <source>all done</source>
        <translation>全部完成</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="12"/>
        <source>Archive</source>
        <translation>封存</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="13"/>
        <source>tomorrow</source>
        <translation>明天</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="14"/>
        <source>Tick</source>
        <translation>勾選</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="15"/>
        <source>Untick</source>
        <translation>取消勾選</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="16"/>
        <source>Add note</source>
        <translation>加入備註</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="17"/>
        <source>Edit note</source>
        <translation>編輯備註</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="18"/>
        <source>Highlight</source>
        <translation>醒目標示</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="19"/>
        <source>Remove highlight</source>
        <translation>移除醒目標示</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="20"/>
        <source>Pin to top</source>
        <translation>置頂</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="21"/>
        <source>Unpin</source>
        <translation>取消置頂</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="22"/>
        <source>Move to tomorrow</source>
        <translation>移到明天</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="23"/>
        <source>Move to today</source>
        <translation>移到今天</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="24"/>
        <source>Repeat</source>
        <translation>重複</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="25"/>
        <source>No repeat</source>
        <translation>不重複</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="26"/>
        <source>Every day</source>
        <translation>每天</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="27"/>
        <source>Weekdays only</source>
        <translation>僅限平日</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="28"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="29"/>
        <source>Bring back to today</source>
        <translation>移回今天</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="30"/>
        <source>Past days will collect here at midnight.</source>
        <translation>過去的日子會在午夜收進這裡。</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="31"/>
        <source>Yesterday</source>
        <translation>昨天</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="32"/>
        <source>M–F</source>
        <translation>一–五</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="33"/>
        <source>Repeats every day</source>
        <translation>每天重複</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="34"/>
        <source>Repeats Mon–Fri</source>
        <translation>週一至週五重複</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="35"/>
        <source>Past days</source>
        <translation>過去的日子</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="36"/>
        <source>Back to today</source>
        <translation>回到今天</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="37"/>
        <source>Double-click to collapse</source>
        <translation>按兩下以收合</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="38"/>
        <source>Quit Wendle</source>
        <translation>結束 Wendle</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="39"/>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="40"/>
        <source>New Task</source>
        <translation>新增任務</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="41"/>
        <source>Copy Day as Text</source>
        <translation>將當天複製為文字</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="42"/>
        <source>Paste Clipboard as Tasks</source>
        <translation>將剪貼簿貼上為任務</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="43"/>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="44"/>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="45"/>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="46"/>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="47"/>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="48"/>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="49"/>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="50"/>
        <source>View</source>
        <translation>顯示方式</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="51"/>
        <source>System</source>
        <translation>系統</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="52"/>
        <source>Light</source>
        <translation>淺色</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="53"/>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="54"/>
        <source>Font</source>
        <translation>字體</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="55"/>
        <source>Serif</source>
        <translation>襯線</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="56"/>
        <source>Rounded</source>
        <translation>圓體</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="57"/>
        <source>Text Size</source>
        <translation>文字大小</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="58"/>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="59"/>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="60"/>
        <source>Large</source>
        <translation>大</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="61"/>
        <source>Window</source>
        <translation>視窗</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="62"/>
        <source>Minimise</source>
        <translation>縮到最小</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="63"/>
        <source>Compact</source>
        <translation>精簡</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="64"/>
        <source>Regular</source>
        <translation>一般</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="65"/>
        <source>Mega</source>
        <translation>超大</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="66"/>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="67"/>
        <source>Paper</source>
        <translation>紙張</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="68"/>
        <source>Warm</source>
        <translation>暖色</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="69"/>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="70"/>
        <source>Margin</source>
        <translation>邊距</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="71"/>
        <source>Reset to Defaults</source>
        <translation>回復預設值</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="72"/>
        <source>Adding tasks</source>
        <translation>加入任務</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="73"/>
        <source>About Wendle</source>
        <translation>關於 Wendle</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="74"/>
        <source>Check for Updates…</source>
        <translation>檢查更新項目…</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="75"/>
        <source>Send Feedback</source>
        <translation>傳送意見回饋</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="76"/>
        <source>Indent for a note</source>
        <translation>縮排以加入備註</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="77"/>
        <source>Send to a day</source>
        <translation>傳送到某一天</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="78"/>
        <source>Arrive pinned</source>
        <translation>回來時置頂</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="79"/>
        <source>Pick a date</source>
        <translation>選擇日期</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="80"/>
        <source>Future days</source>
        <translation>未來的日子</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="81"/>
        <source>On your list today.</source>
        <translation>今天在你的清單上。</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="82"/>
        <source>Send</source>
        <translation>傳送</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="83"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="84"/>
        <source>Notes &amp; markers</source>
        <translation>備註與標記</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="85"/>
        <source>Working the list</source>
        <translation>整理清單</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="86"/>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="87"/>
        <source>Narrow</source>
        <translation>窄</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="88"/>
        <source>Flush</source>
        <translation>無</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="89"/>
        <source>Search archive</source>
        <translation>搜尋封存</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="90"/>
        <source>No matches</source>
        <translation>沒有符合項目</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="91"/>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="92"/>
        <source>Start at Login</source>
        <translation>登入時啟動</translation>
    </message>
    <message>
        <source>%1 to do</source>
        <translation>待辦 %1</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>用法：%1</translation>
    </message>
    <message>
        <source>Your daily list.</source>
        <translation>你的每日清單。</translation>
    </message>
    <message>
        <source>bring Wendle forward with the entry field focused, starting it if needed</source>
        <translation>將 Wendle 帶到前景並聚焦輸入欄，必要時啟動它</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>顯示此說明並結束</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>顯示版本並結束</translation>
    </message>
    <message>
        <source>unknown option: %1</source>
        <translation>未知選項：%1</translation>
    </message>
    <message>
        <source>unexpected argument: %1</source>
        <translation>非預期的參數：%1</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>選項 %1 需要一個值</translation>
    </message>
    <message>
        <source>no display found. Wendle needs a graphical session.</source>
        <translation>找不到顯示器。Wendle 需要圖形工作階段。</translation>
    </message>
    <message>
        <source>cannot open the display %1</source>
        <translation>無法開啟顯示器 %1</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="93"/>
        <source>Tick this task to see it filed away</source>
        <translation>勾選此任務，看它被封存</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="94"/>
        <source>Drag me to the top</source>
        <translation>把我拖到最上方</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="95"/>
        <source>Double-click a task to edit it</source>
        <translation>按兩下任務即可編輯</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="96"/>
        <source>Right-click a task for everything else</source>
        <translation>按右鍵查看其他操作</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="97"/>
        <source>Notes sit underneath — try typing: milk // eggs // bread</source>
        <translation>備註在下方 — 試著輸入：牛奶 // 雞蛋 // 麵包</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="98"/>
        <source>Help</source>
        <translation>輔助說明</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="99"/>
        <source>Shortcuts</source>
        <translation>快速鍵</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="100"/>
        <source>New line</source>
        <translation>換行</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="101"/>
        <source>Another note</source>
        <translation>再加一則備註</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="102"/>
        <source>Quick add from anywhere</source>
        <translation>隨處快速加入</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="103"/>
        <source>Walk the notes</source>
        <translation>在備註間移動</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="103"/>
        <source>Next part of the window</source>
        <translation>視窗的下一部分</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="104"/>
        <source>Move task</source>
        <translation>移動任務</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="105"/>
        <source>Space</source>
        <translation>空白鍵</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>選單</translation>
    </message>
    <message>
        <source>Install a rounded font, such as %1, to use this design.</source>
        <translation>若要使用此樣式，請安裝圓體字型，例如 %1。</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Released under the MIT License.</source>
        <translation>以 MIT 授權條款發布。</translation>
    </message>
    <message>
        <source>Wendle %1 is available.</source>
        <translation>Wendle %1 已推出。</translation>
    </message>
    <message>
        <source>Open Release Page</source>
        <translation>開啟發行頁面</translation>
    </message>
    <message>
        <source>%1 was open to other users; Wendle made it private (mode 0700).</source>
        <translation>%1 對其他使用者開放；Wendle 已將其設為私人（模式 0700）。</translation>
    </message>
    <message>
        <source>%1 belongs to another user; Wendle leaves its permissions as they are.</source>
        <translation>%1 屬於其他使用者；Wendle 不變更其權限。</translation>
    </message>
    <message>
        <source>%1 could not be made private (%2).</source>
        <translation>無法將 %1 設為私人（%2）。</translation>
    </message>
    <message>
        <source>Wendle cannot start: %1 is not a private folder of yours.</source>
        <translation>Wendle 無法啟動：%1 不是你的私人資料夾。</translation>
    </message>
    <message>
        <source>Wendle cannot start: its lock file %1 cannot be created (%2).</source>
        <translation>Wendle 無法啟動：無法建立鎖定檔 %1（%2）。</translation>
    </message>
    <message>
        <source>Wendle cannot start: its lock file %1 is not a file of yours.</source>
        <translation>Wendle 無法啟動：鎖定檔 %1 不是你的檔案。</translation>
    </message>
    <message>
        <source>Wendle is already running but did not answer at %1.</source>
        <translation>Wendle 已在執行，但未在 %1 上回應。</translation>
    </message>
    <message>
        <source>Wendle is up to date.</source>
        <translation>Wendle 已是最新版本。</translation>
    </message>
    <message>
        <source>Could not check for updates.</source>
        <translation>無法檢查更新。</translation>
    </message>
    <message>
        <source>Updates come from the system&apos;s package manager.</source>
        <translation>更新由系統的套件管理程式提供。</translation>
    </message>
    <message>
        <source>The release feed must use https.</source>
        <translation>發行來源必須使用 https。</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>無法連線到更新伺服器。</translation>
    </message>
    <message>
        <source>The release feed is not readable.</source>
        <translation>無法讀取發行來源。</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>%1 is used by another application.</source>
        <translation>%1 已被其他應用程式使用。</translation>
    </message>
    <message>
        <source>%1 cannot be used as a global key on this keyboard.</source>
        <translation>%1 在此鍵盤上無法用作全域按鍵。</translation>
    </message>
    <message>
        <source>The desktop did not allow %1 as the quick-add key.</source>
        <translation>桌面不允許將 %1 用作快速加入鍵。</translation>
    </message>
    <message>
        <source>The desktop has not answered the request for %1.</source>
        <translation>桌面尚未回應 %1 的請求。</translation>
    </message>
    <message>
        <source>This desktop offers no global keys: %1 does nothing here.</source>
        <translation>此桌面不提供全域按鍵：%1 在這裡不起作用。</translation>
    </message>
    <message>
        <source>%1 works only inside X11 applications: this desktop offers no global shortcuts.</source>
        <translation>%1 只在 X11 應用程式中有效：此桌面不提供全域快速鍵。</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>選擇…</translation>
    </message>
    <message>
        <source>Quick-Add Key…</source>
        <translation>快速加入鍵…</translation>
    </message>
    <message>
        <source>Quick-Add Key</source>
        <translation>快速加入鍵</translation>
    </message>
    <message>
        <source>Press the keys that bring Wendle forward from anywhere.</source>
        <translation>按下可隨時隨地將 Wendle 帶到前面的按鍵。</translation>
    </message>
    <message>
        <source>Trying %1…</source>
        <translation>正在嘗試 %1…</translation>
    </message>
    <message>
        <source>%1 works: it brings Wendle forward from anywhere.</source>
        <translation>%1 可用：隨時隨地將 Wendle 帶到前面。</translation>
    </message>
    <message>
        <source>%1 stays the quick-add key.</source>
        <translation>快速加入鍵仍為 %1。</translation>
    </message>
    <message>
        <source>Use %1, %2 or %3 with the key.</source>
        <translation>請搭配 %1、%2 或 %3 使用該鍵。</translation>
    </message>
    <message>
        <source>No key reached Wendle: another application may hold it.</source>
        <translation>沒有按鍵傳到 Wendle：可能已被其他應用程式使用。</translation>
    </message>
    <message>
        <source>No quick-add key: the tray and a new launch bring Wendle forward.</source>
        <translation>沒有快速加入鍵：系統匣圖示或再次啟動可將 Wendle 帶到前面。</translation>
    </message>
    <message>
        <source>Reset to %1</source>
        <translation>重設為 %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Quick add from anywhere (unavailable)</source>
        <translation>隨處快速加入（無法使用）</translation>
    </message>
    <message>
        <source>Not saved: %1. Wendle keeps your changes and tries again.</source>
        <translation>未儲存：%1。Wendle 會保留你的變更並再次嘗試。</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>磁碟已滿</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>磁碟為唯讀</translation>
    </message>
    <message>
        <source>permission was denied</source>
        <translation>權限遭拒</translation>
    </message>
    <message>
        <source>the system reported an error</source>
        <translation>系統回報了錯誤</translation>
    </message>
    <message>
        <source>Wendle could not save your tasks</source>
        <translation>Wendle 無法儲存你的任務</translation>
    </message>
    <message>
        <source>Start at Login could not be turned on: %1.</source>
        <translation>無法開啟「登入時啟動」：%1。</translation>
    </message>
    <message>
        <source>Start at Login could not be turned off: %1.</source>
        <translation>無法關閉「登入時啟動」：%1。</translation>
    </message>
    <message>
        <source>Add %1 tasks?</source>
        <translation>要加入 %1 項任務嗎？</translation>
    </message>
    <message>
        <source>Each line of the text becomes a task.</source>
        <translation>文字的每一行都會成為一項任務。</translation>
    </message>
    <message>
        <source>Add Tasks</source>
        <translation>加入</translation>
    </message>
    <message>
        <source>Tick: %1</source>
        <translation>勾選：%1</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>已置頂</translation>
    </message>
    <message>
        <source>Highlighted</source>
        <translation>已醒目標示</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>已完成</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="106"/>
        <source>%1 adds · %2 for another line · %3 for tomorrow · &quot;task // note&quot; attaches a note · trailing ! pins, * repeats, *w repeats Mon–Fri</source>
        <translation>%1 加入 · %2 換行 · %3 加到明天 · 「任務 // 備註」加入備註 · ! 置頂，* 每天重複，*w 平日</translation>
    </message>
</context>
</TS>

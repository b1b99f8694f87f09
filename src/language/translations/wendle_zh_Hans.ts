<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_GB">
<context>
    <name>Desktop</name>
    <message>
        <location filename="../desktop_texts.cpp" line="15"/>
        <source>Daily Task List</source>
        <translation>每日任务清单</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="16"/>
        <source>todo;to-do;task;tasks;list;checklist;day;today;planner;</source>
        <translation>待办;待办事项;任务;清单;列表;今天;计划;</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="17"/>
        <source>Your daily list</source>
        <translation>你的每日清单</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="18"/>
        <source>Wendle keeps one short list of tasks for the current day in a small floating window that stays above your other windows. Add a task from anywhere with Ctrl+Alt+T, tick it off, and a moment later it is filed away in an archive of past days.</source>
        <translation>Wendle 把当天的一份简短任务清单放在一个悬浮于其他窗口之上的小窗口里。在任何地方按 Ctrl+Alt+T 即可添加任务，勾选完成后，片刻之后它就会归入过去日子的存档。</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="23"/>
        <source>Tasks are typed in a compact syntax: a trailing “!” pins a task, “*” repeats it every day, “*w” on weekdays, “//” adds a note, and a date such as “&gt;12/9” sends it to a later day. At midnight the day rolls over: what is left is filed, pinned and repeating tasks stay, and tomorrow’s tasks arrive, with a notification on the morning a scheduled task is due.</source>
        <translation>任务用简洁的语法输入：末尾的“!”将任务置顶，“*”每天重复，“*w”工作日重复，“//”添加备注，像“&gt;12/9”这样的日期会把任务送到以后的某一天。到了午夜，日子翻篇：剩下的任务归档，置顶和重复的任务留下，明天的任务到来；计划任务到期的那天早上还会收到通知。</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="30"/>
        <source>A tray icon with the number of open tasks</source>
        <translation>托盘图标显示未完成的任务数</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="31"/>
        <source>Pins, highlights, notes, reordering and undo for every change</source>
        <translation>置顶、高亮、备注、重新排序，每次更改都可撤销</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="32"/>
        <source>A searchable archive, and the scheduled days ahead</source>
        <translation>可搜索的存档，以及已计划的未来日子</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="33"/>
        <source>Copy the day as plain text, paste or drop text as tasks</source>
        <translation>将当天复制为纯文本，粘贴或拖放文本成为任务</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="34"/>
        <source>Light and dark appearance, warm or white paper, three text sizes</source>
        <translation>浅色和深色外观、暖色或白色纸张、三种文字大小</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="36"/>
        <source>Twelve interface languages</source>
        <translation>十二种界面语言</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="37"/>
        <source>Everything stays on your computer, in one JSON file with a backup for each day.</source>
        <translation>所有内容都留在你的电脑上，保存在一个 JSON 文件中，每天都有一份备份。</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="40"/>
        <source>The day’s list in its floating window</source>
        <translation>悬浮窗口中的当天清单</translation>
    </message>
</context>
<context>
    <name>Wendle</name>
    <message>
        <location filename="../keys.cpp" line="10"/>
        <source>Add a task</source>
        <translation>添加任务</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="11"/>
        <source>all done</source>
        <translation>全部完成</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="12"/>
        <source>Archive</source>
        <translation>归档</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="13"/>
        <source>tomorrow</source>
        <translation>明天</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="14"/>
        <source>Tick</source>
        <translation>勾选</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="15"/>
        <source>Untick</source>
        <translation>取消勾选</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="16"/>
        <source>Add note</source>
        <translation>添加备注</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="17"/>
        <source>Edit note</source>
        <translation>编辑备注</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="18"/>
        <source>Highlight</source>
        <translation>高亮</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="19"/>
        <source>Remove highlight</source>
        <translation>取消高亮</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="20"/>
        <source>Pin to top</source>
        <translation>置顶</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="21"/>
        <source>Unpin</source>
        <translation>取消置顶</translation>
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
        <translation>重复</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="25"/>
        <source>No repeat</source>
        <translation>不重复</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="26"/>
        <source>Every day</source>
        <translation>每天</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="27"/>
        <source>Weekdays only</source>
        <translation>仅工作日</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="28"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="29"/>
        <source>Bring back to today</source>
        <translation>移回今天</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="30"/>
        <source>Past days will collect here at midnight.</source>
        <translation>过去的日子会在午夜归档到这里。</translation>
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
        <translation>每天重复</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="34"/>
        <source>Repeats Mon–Fri</source>
        <translation>周一至周五重复</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="35"/>
        <source>Past days</source>
        <translation>过去的日子</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="36"/>
        <source>Back to today</source>
        <translation>回到今天</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="37"/>
        <source>Double-click to collapse</source>
        <translation>双击折叠</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="38"/>
        <source>Quit Wendle</source>
        <translation>退出 Wendle</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="39"/>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="40"/>
        <source>New Task</source>
        <translation>新建任务</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="41"/>
        <source>Copy Day as Text</source>
        <translation>将当天复制为文本</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="42"/>
        <source>Paste Clipboard as Tasks</source>
        <translation>将剪贴板粘贴为任务</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="43"/>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="44"/>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="45"/>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="46"/>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="47"/>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="48"/>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="49"/>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="50"/>
        <source>View</source>
        <translation>显示</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="51"/>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="52"/>
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="53"/>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="54"/>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="55"/>
        <source>Serif</source>
        <translation>衬线</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="56"/>
        <source>Rounded</source>
        <translation>圆体</translation>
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
        <translation>窗口</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="62"/>
        <source>Minimise</source>
        <translation>最小化</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="63"/>
        <source>Compact</source>
        <translation>紧凑</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="64"/>
        <source>Regular</source>
        <translation>常规</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="65"/>
        <source>Mega</source>
        <translation>超大</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="66"/>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="67"/>
        <source>Paper</source>
        <translation>纸张</translation>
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
        <translation>边距</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="71"/>
        <source>Reset to Defaults</source>
        <translation>恢复默认设置</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="72"/>
        <source>Adding tasks</source>
        <translation>添加任务</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="73"/>
        <source>About Wendle</source>
        <translation>关于 Wendle</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="74"/>
        <source>Check for Updates…</source>
        <translation>检查更新…</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="75"/>
        <source>Send Feedback</source>
        <translation>发送反馈</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="76"/>
        <source>Indent for a note</source>
        <translation>缩进以添加备注</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="77"/>
        <source>Send to a day</source>
        <translation>发送到某天</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="78"/>
        <source>Arrive pinned</source>
        <translation>回来时置顶</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="79"/>
        <source>Pick a date</source>
        <translation>选择日期</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="80"/>
        <source>Future days</source>
        <translation>未来的日子</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="81"/>
        <source>On your list today.</source>
        <translation>今天在你的清单上。</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="82"/>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="83"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="84"/>
        <source>Notes &amp; markers</source>
        <translation>备注与标记</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="85"/>
        <source>Working the list</source>
        <translation>整理清单</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="86"/>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="87"/>
        <source>Narrow</source>
        <translation>窄</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="88"/>
        <source>Flush</source>
        <translation>无</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="89"/>
        <source>Search archive</source>
        <translation>搜索归档</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="90"/>
        <source>No matches</source>
        <translation>无匹配</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="91"/>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="92"/>
        <source>Start at Login</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>%1 to do</source>
        <translation>待办 %1</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>用法：%1</translation>
    </message>
    <message>
        <source>Your daily list.</source>
        <translation>你的每日清单。</translation>
    </message>
    <message>
        <source>bring Wendle forward with the entry field focused, starting it if needed</source>
        <translation>将 Wendle 调到前台并聚焦输入框，必要时启动它</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>显示此帮助并退出</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>显示版本并退出</translation>
    </message>
    <message>
        <source>unknown option: %1</source>
        <translation>未知选项：%1</translation>
    </message>
    <message>
        <source>unexpected argument: %1</source>
        <translation>意外的参数：%1</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>选项 %1 需要一个值</translation>
    </message>
    <message>
        <source>no display found. Wendle needs a graphical session.</source>
        <translation>找不到显示器。Wendle 需要图形会话。</translation>
    </message>
    <message>
        <source>cannot open the display %1</source>
        <translation>无法打开显示器 %1</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="93"/>
        <source>Tick this task to see it filed away</source>
        <translation>勾选此任务，看它被归档</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="94"/>
        <source>Drag me to the top</source>
        <translation>把我拖到顶部</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="95"/>
        <source>Double-click a task to edit it</source>
        <translation>双击任务即可编辑</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="96"/>
        <source>Right-click a task for everything else</source>
        <translation>右键单击任务进行其他操作</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="97"/>
        <source>Notes sit underneath — try typing: milk // eggs // bread</source>
        <translation>备注在下方 — 试着输入：牛奶 // 鸡蛋 // 面包</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="98"/>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="99"/>
        <source>Shortcuts</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="100"/>
        <source>New line</source>
        <translation>换行</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="101"/>
        <source>Another note</source>
        <translation>再加一条备注</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="102"/>
        <source>Quick add from anywhere</source>
        <translation>随处快速添加</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="103"/>
        <source>Walk the notes</source>
        <translation>在备注间移动</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="103"/>
        <source>Next part of the window</source>
        <translation>窗口的下一部分</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="104"/>
        <source>Move task</source>
        <translation>移动任务</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="105"/>
        <source>Space</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>Install a rounded font, such as %1, to use this design.</source>
        <translation>要使用此样式，请安装圆体字体，例如 %1。</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Released under the MIT License.</source>
        <translation>以 MIT 许可证发布。</translation>
    </message>
    <message>
        <source>Wendle %1 is available.</source>
        <translation>Wendle %1 已推出。</translation>
    </message>
    <message>
        <source>Open Release Page</source>
        <translation>打开发布页面</translation>
    </message>
    <message>
        <source>%1 was open to other users; Wendle made it private (mode 0700).</source>
        <translation>%1 对其他用户开放；Wendle 已将其设为私有（模式 0700）。</translation>
    </message>
    <message>
        <source>%1 belongs to another user; Wendle leaves its permissions as they are.</source>
        <translation>%1 属于其他用户；Wendle 不更改其权限。</translation>
    </message>
    <message>
        <source>%1 could not be made private (%2).</source>
        <translation>无法将 %1 设为私有（%2）。</translation>
    </message>
    <message>
        <source>Wendle cannot start: %1 is not a private folder of yours.</source>
        <translation>Wendle 无法启动：%1 不是你的私有文件夹。</translation>
    </message>
    <message>
        <source>Wendle cannot start: its lock file %1 cannot be created (%2).</source>
        <translation>Wendle 无法启动：无法创建锁文件 %1（%2）。</translation>
    </message>
    <message>
        <source>Wendle cannot start: its lock file %1 is not a file of yours.</source>
        <translation>Wendle 无法启动：锁文件 %1 不是你的文件。</translation>
    </message>
    <message>
        <source>Wendle is already running but did not answer at %1.</source>
        <translation>Wendle 已在运行，但未在 %1 上响应。</translation>
    </message>
    <message>
        <source>Wendle is up to date.</source>
        <translation>Wendle 已是最新版本。</translation>
    </message>
    <message>
        <source>Could not check for updates.</source>
        <translation>无法检查更新。</translation>
    </message>
    <message>
        <source>Updates come from the system&apos;s package manager.</source>
        <translation>更新由系统的软件包管理器提供。</translation>
    </message>
    <message>
        <source>The release feed must use https.</source>
        <translation>发布源必须使用 https。</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>无法连接更新服务器。</translation>
    </message>
    <message>
        <source>The release feed is not readable.</source>
        <translation>无法读取发布源。</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>%1 is used by another application.</source>
        <translation>%1 已被其他应用程序占用。</translation>
    </message>
    <message>
        <source>%1 cannot be used as a global key on this keyboard.</source>
        <translation>%1 在此键盘上无法用作全局按键。</translation>
    </message>
    <message>
        <source>The desktop did not allow %1 as the quick-add key.</source>
        <translation>桌面不允许将 %1 用作快速添加键。</translation>
    </message>
    <message>
        <source>The desktop has not answered the request for %1.</source>
        <translation>桌面尚未回应 %1 的请求。</translation>
    </message>
    <message>
        <source>This desktop offers no global keys: %1 does nothing here.</source>
        <translation>此桌面不提供全局按键：%1 在这里不起作用。</translation>
    </message>
    <message>
        <source>%1 works only inside X11 applications: this desktop offers no global shortcuts.</source>
        <translation>%1 仅在 X11 应用程序中有效：此桌面不提供全局快捷键。</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>选择…</translation>
    </message>
    <message>
        <source>Quick-Add Key…</source>
        <translation>快速添加键…</translation>
    </message>
    <message>
        <source>Quick-Add Key</source>
        <translation>快速添加键</translation>
    </message>
    <message>
        <source>Press the keys that bring Wendle forward from anywhere.</source>
        <translation>按下可随时随地将 Wendle 调到前面的按键。</translation>
    </message>
    <message>
        <source>Trying %1…</source>
        <translation>正在尝试 %1…</translation>
    </message>
    <message>
        <source>%1 works: it brings Wendle forward from anywhere.</source>
        <translation>%1 可用：随时随地将 Wendle 调到前面。</translation>
    </message>
    <message>
        <source>%1 stays the quick-add key.</source>
        <translation>快速添加键仍为 %1。</translation>
    </message>
    <message>
        <source>Use %1, %2 or %3 with the key.</source>
        <translation>请配合 %1、%2 或 %3 使用该键。</translation>
    </message>
    <message>
        <source>No key reached Wendle: another application may hold it.</source>
        <translation>没有按键到达 Wendle：可能被其他应用程序占用。</translation>
    </message>
    <message>
        <source>No quick-add key: the tray and a new launch bring Wendle forward.</source>
        <translation>没有快速添加键：托盘图标或再次启动可将 Wendle 调到前面。</translation>
    </message>
    <message>
        <source>Reset to %1</source>
        <translation>重置为 %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Quick add from anywhere (unavailable)</source>
        <translation>随处快速添加（不可用）</translation>
    </message>
    <message>
        <source>Not saved: %1. Wendle keeps your changes and tries again.</source>
        <translation>未保存：%1。Wendle 会保留你的更改并再次尝试。</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>磁盘为只读</translation>
    </message>
    <message>
        <source>permission was denied</source>
        <translation>权限被拒绝</translation>
    </message>
    <message>
        <source>the system reported an error</source>
        <translation>系统报告了错误</translation>
    </message>
    <message>
        <source>Wendle could not save your tasks</source>
        <translation>Wendle 无法保存你的任务</translation>
    </message>
    <message>
        <source>Start at Login could not be turned on: %1.</source>
        <translation>无法开启“登录时启动”：%1。</translation>
    </message>
    <message>
        <source>Start at Login could not be turned off: %1.</source>
        <translation>无法关闭“登录时启动”：%1。</translation>
    </message>
    <message>
        <source>Add %1 tasks?</source>
        <translation>要添加 %1 项任务吗？</translation>
    </message>
    <message>
        <source>Each line of the text becomes a task.</source>
        <translation>文本的每一行都会成为一项任务。</translation>
    </message>
    <message>
        <source>Add Tasks</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Tick: %1</source>
        <translation>勾选：%1</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>已置顶</translation>
    </message>
    <message>
        <source>Highlighted</source>
        <translation>已高亮</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>已完成</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="106"/>
        <source>%1 adds · %2 for another line · %3 for tomorrow · &quot;task // note&quot; attaches a note · trailing ! pins, * repeats, *w repeats Mon–Fri</source>
        <translation>%1 添加 · %2 换行 · %3 加到明天 · “任务 // 备注”添加备注 · ! 置顶，* 每天重复，*w 工作日</translation>
    </message>
</context>
</TS>

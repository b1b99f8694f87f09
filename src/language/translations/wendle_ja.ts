<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_GB">
<context>
    <name>Desktop</name>
    <message>
        <location filename="../desktop_texts.cpp" line="15"/>
        <source>Daily Task List</source>
        <translation>今日のタスクリスト</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="16"/>
        <source>todo;to-do;task;tasks;list;checklist;day;today;planner;</source>
        <translation>ToDo;タスク;やること;リスト;チェックリスト;今日;予定;</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="17"/>
        <source>Your daily list</source>
        <translation>毎日のリスト</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="18"/>
        <source>Wendle keeps one short list of tasks for the current day in a small floating window that stays above your other windows. Add a task from anywhere with Ctrl+Alt+T, tick it off, and a moment later it is filed away in an archive of past days.</source>
        <translation>Wendleは、その日のタスクの短いリストを、ほかのウインドウの上に浮かぶ小さなウインドウに表示します。Ctrl+Alt+Tでどこからでもタスクを追加し、完了にすると、少し後に過去の日のアーカイブへ移されます。</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="23"/>
        <source>Tasks are typed in a compact syntax: a trailing “!” pins a task, “*” repeats it every day, “*w” on weekdays, “//” adds a note, and a date such as “&gt;12/9” sends it to a later day. At midnight the day rolls over: what is left is filed, pinned and repeating tasks stay, and tomorrow’s tasks arrive, with a notification on the morning a scheduled task is due.</source>
        <translation>タスクは簡潔な書き方で入力します。末尾の「!」でピン留め、「*」で毎日繰り返し、「*w」で平日に繰り返し、「//」でメモを追加し、「&gt;12/9」のような日付で後の日に送ります。深夜0時に日が替わると、残ったタスクはアーカイブされ、ピン留めと繰り返しのタスクは残り、明日のタスクが届きます。予定したタスクの日の朝には通知が届きます。</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="30"/>
        <source>A tray icon with the number of open tasks</source>
        <translation>未完了のタスク数を表示するトレイアイコン</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="31"/>
        <source>Pins, highlights, notes, reordering and undo for every change</source>
        <translation>ピン留め、ハイライト、メモ、並べ替え、すべての変更の取り消し</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="32"/>
        <source>A searchable archive, and the scheduled days ahead</source>
        <translation>検索できるアーカイブと、これからの予定の日</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="33"/>
        <source>Copy the day as plain text, paste or drop text as tasks</source>
        <translation>その日をプレーンテキストでコピー、テキストを貼り付けやドロップでタスクに</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="34"/>
        <source>Light and dark appearance, warm or white paper, three text sizes</source>
        <translation>ライトとダークの外観、暖色または白の紙、3つの文字サイズ</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="36"/>
        <source>Twelve interface languages</source>
        <translation>12の表示言語</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="37"/>
        <source>Everything stays on your computer, in one JSON file with a backup for each day.</source>
        <translation>すべてはあなたのコンピューターの中の1つのJSONファイルに保存され、毎日のバックアップも作られます。</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="40"/>
        <source>The day’s list in its floating window</source>
        <translation>浮かぶウインドウに表示されたその日のリスト</translation>
    </message>
</context>
<context>
    <name>Wendle</name>
    <message>
        <location filename="../keys.cpp" line="10"/>
        <source>Add a task</source>
        <translation>タスクを追加</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="11"/>
        <source>all done</source>
        <translation>全部完了</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="12"/>
        <source>Archive</source>
        <translation>アーカイブ</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="13"/>
        <source>tomorrow</source>
        <translation>明日</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="14"/>
        <source>Tick</source>
        <translation>完了にする</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="15"/>
        <source>Untick</source>
        <translation>未完了に戻す</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="16"/>
        <source>Add note</source>
        <translation>メモを追加</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="17"/>
        <source>Edit note</source>
        <translation>メモを編集</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="18"/>
        <source>Highlight</source>
        <translation>ハイライト</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="19"/>
        <source>Remove highlight</source>
        <translation>ハイライトを解除</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="20"/>
        <source>Pin to top</source>
        <translation>先頭にピン留め</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="21"/>
        <source>Unpin</source>
        <translation>ピン留めを解除</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="22"/>
        <source>Move to tomorrow</source>
        <translation>明日へ移動</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="23"/>
        <source>Move to today</source>
        <translation>今日へ移動</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="24"/>
        <source>Repeat</source>
        <translation>繰り返す</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="25"/>
        <source>No repeat</source>
        <translation>繰り返さない</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="26"/>
        <source>Every day</source>
        <translation>毎日</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="27"/>
        <source>Weekdays only</source>
        <translation>平日のみ</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="28"/>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="29"/>
        <source>Bring back to today</source>
        <translation>今日に戻す</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="30"/>
        <source>Past days will collect here at midnight.</source>
        <translation>過ぎた日は深夜0時にここへ集まります。</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="31"/>
        <source>Yesterday</source>
        <translation>昨日</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="32"/>
        <source>M–F</source>
        <translation>月–金</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="33"/>
        <source>Repeats every day</source>
        <translation>毎日繰り返す</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="34"/>
        <source>Repeats Mon–Fri</source>
        <translation>月–金に繰り返す</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="35"/>
        <source>Past days</source>
        <translation>過去の日</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="36"/>
        <source>Back to today</source>
        <translation>今日に戻る</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="37"/>
        <source>Double-click to collapse</source>
        <translation>ダブルクリックで折りたたむ</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="38"/>
        <source>Quit Wendle</source>
        <translation>Wendleを終了</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="39"/>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="40"/>
        <source>New Task</source>
        <translation>新規タスク</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="41"/>
        <source>Copy Day as Text</source>
        <translation>この日をテキストでコピー</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="42"/>
        <source>Paste Clipboard as Tasks</source>
        <translation>クリップボードをタスクとして貼り付け</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="43"/>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="44"/>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="45"/>
        <source>Redo</source>
        <translation>やり直す</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="46"/>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="47"/>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="48"/>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="49"/>
        <source>Select All</source>
        <translation>すべてを選択</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="50"/>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="51"/>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="52"/>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="53"/>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="54"/>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="55"/>
        <source>Serif</source>
        <translation>明朝</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="56"/>
        <source>Rounded</source>
        <translation>丸ゴシック</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="57"/>
        <source>Text Size</source>
        <translation>文字サイズ</translation>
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
        <translation>ウインドウ</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="62"/>
        <source>Minimise</source>
        <translation>最小化</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="63"/>
        <source>Compact</source>
        <translation>コンパクト</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="64"/>
        <source>Regular</source>
        <translation>通常</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="65"/>
        <source>Mega</source>
        <translation>メガ</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="66"/>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="67"/>
        <source>Paper</source>
        <translation>紙</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="68"/>
        <source>Warm</source>
        <translation>暖色</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="69"/>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="70"/>
        <source>Margin</source>
        <translation>余白</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="71"/>
        <source>Reset to Defaults</source>
        <translation>初期設定に戻す</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="72"/>
        <source>Adding tasks</source>
        <translation>タスクの追加</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="73"/>
        <source>About Wendle</source>
        <translation>Wendleについて</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="74"/>
        <source>Check for Updates…</source>
        <translation>アップデートを確認…</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="75"/>
        <source>Send Feedback</source>
        <translation>フィードバックを送信</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="76"/>
        <source>Indent for a note</source>
        <translation>インデントでメモ</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="77"/>
        <source>Send to a day</source>
        <translation>別の日に送る</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="78"/>
        <source>Arrive pinned</source>
        <translation>ピン留めで戻す</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="79"/>
        <source>Pick a date</source>
        <translation>日付を選ぶ</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="80"/>
        <source>Future days</source>
        <translation>これからの日</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="81"/>
        <source>On your list today.</source>
        <translation>今日のリストに入っています。</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="82"/>
        <source>Send</source>
        <translation>送る</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="83"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="84"/>
        <source>Notes &amp; markers</source>
        <translation>メモと記号</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="85"/>
        <source>Working the list</source>
        <translation>リストの操作</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="86"/>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="87"/>
        <source>Narrow</source>
        <translation>狭い</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="88"/>
        <source>Flush</source>
        <translation>なし</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="89"/>
        <source>Search archive</source>
        <translation>アーカイブを検索</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="90"/>
        <source>No matches</source>
        <translation>一致なし</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="91"/>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="92"/>
        <source>Start at Login</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>%1 to do</source>
        <translation>残り%1</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>使い方: %1</translation>
    </message>
    <message>
        <source>Your daily list.</source>
        <translation>毎日のリスト。</translation>
    </message>
    <message>
        <source>bring Wendle forward with the entry field focused, starting it if needed</source>
        <translation>入力欄を選んだ状態でWendleを前面に出す（必要なら起動する）</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>このヘルプを表示して終了する</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>バージョンを表示して終了する</translation>
    </message>
    <message>
        <source>unknown option: %1</source>
        <translation>不明なオプション: %1</translation>
    </message>
    <message>
        <source>unexpected argument: %1</source>
        <translation>予期しない引数: %1</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>オプション%1には値が必要です</translation>
    </message>
    <message>
        <source>no display found. Wendle needs a graphical session.</source>
        <translation>ディスプレイが見つかりません。Wendleにはグラフィカルセッションが必要です。</translation>
    </message>
    <message>
        <source>cannot open the display %1</source>
        <translation>ディスプレイ%1を開けません</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="93"/>
        <source>Tick this task to see it filed away</source>
        <translation>このタスクを完了にするとアーカイブされます</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="94"/>
        <source>Drag me to the top</source>
        <translation>ドラッグして先頭へ</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="95"/>
        <source>Double-click a task to edit it</source>
        <translation>ダブルクリックでタスクを編集</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="96"/>
        <source>Right-click a task for everything else</source>
        <translation>右クリックでその他の操作</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="97"/>
        <source>Notes sit underneath — try typing: milk // eggs // bread</source>
        <translation>メモは下に付きます — 入力してみて: 牛乳 // 卵 // パン</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="98"/>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="99"/>
        <source>Shortcuts</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="100"/>
        <source>New line</source>
        <translation>改行</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="101"/>
        <source>Another note</source>
        <translation>メモをもう一つ</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="102"/>
        <source>Quick add from anywhere</source>
        <translation>どこからでもすぐ追加</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="103"/>
        <source>Walk the notes</source>
        <translation>メモを順に移動</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="103"/>
        <source>Next part of the window</source>
        <translation>ウィンドウの次の部分へ</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="104"/>
        <source>Move task</source>
        <translation>タスクを移動</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="105"/>
        <source>Space</source>
        <translation>スペース</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>Install a rounded font, such as %1, to use this design.</source>
        <translation>このデザインを使うには、%1 などの丸ゴシックのフォントをインストールしてください。</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン%1</translation>
    </message>
    <message>
        <source>Released under the MIT License.</source>
        <translation>MITライセンスで公開されています。</translation>
    </message>
    <message>
        <source>Wendle %1 is available.</source>
        <translation>Wendle %1が利用できます。</translation>
    </message>
    <message>
        <source>Open Release Page</source>
        <translation>リリースページを開く</translation>
    </message>
    <message>
        <source>%1 was open to other users; Wendle made it private (mode 0700).</source>
        <translation>%1 は他のユーザーにも開かれていたため、Wendle が非公開にしました（モード 0700）。</translation>
    </message>
    <message>
        <source>%1 belongs to another user; Wendle leaves its permissions as they are.</source>
        <translation>%1 は別のユーザーのものです。Wendle はその権限を変更しません。</translation>
    </message>
    <message>
        <source>%1 could not be made private (%2).</source>
        <translation>%1 を非公開にできませんでした（%2）。</translation>
    </message>
    <message>
        <source>Wendle cannot start: %1 is not a private folder of yours.</source>
        <translation>Wendle を起動できません: %1 はあなた専用のフォルダではありません。</translation>
    </message>
    <message>
        <source>Wendle cannot start: its lock file %1 cannot be created (%2).</source>
        <translation>Wendle を起動できません: ロックファイル %1 を作成できません（%2）。</translation>
    </message>
    <message>
        <source>Wendle cannot start: its lock file %1 is not a file of yours.</source>
        <translation>Wendle を起動できません: ロックファイル %1 はあなたのファイルではありません。</translation>
    </message>
    <message>
        <source>Wendle is already running but did not answer at %1.</source>
        <translation>Wendle はすでに起動していますが、%1 で応答しませんでした。</translation>
    </message>
    <message>
        <source>Wendle is up to date.</source>
        <translation>Wendleは最新です。</translation>
    </message>
    <message>
        <source>Could not check for updates.</source>
        <translation>アップデートを確認できませんでした。</translation>
    </message>
    <message>
        <source>Updates come from the system&apos;s package manager.</source>
        <translation>アップデートはシステムのパッケージマネージャーから提供されます。</translation>
    </message>
    <message>
        <source>The release feed must use https.</source>
        <translation>リリースフィードはhttpsを使う必要があります。</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>アップデートサーバーに接続できませんでした。</translation>
    </message>
    <message>
        <source>The release feed is not readable.</source>
        <translation>リリースフィードを読み取れません。</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>非表示</translation>
    </message>
    <message>
        <source>%1 is used by another application.</source>
        <translation>%1 は別のアプリケーションが使用しています。</translation>
    </message>
    <message>
        <source>%1 cannot be used as a global key on this keyboard.</source>
        <translation>%1 はこのキーボードではグローバルキーとして使えません。</translation>
    </message>
    <message>
        <source>The desktop did not allow %1 as the quick-add key.</source>
        <translation>デスクトップは %1 をクイック追加キーとして許可しませんでした。</translation>
    </message>
    <message>
        <source>The desktop has not answered the request for %1.</source>
        <translation>デスクトップが %1 の要求に応答していません。</translation>
    </message>
    <message>
        <source>This desktop offers no global keys: %1 does nothing here.</source>
        <translation>このデスクトップにはグローバルキーがないため、%1 はここでは機能しません。</translation>
    </message>
    <message>
        <source>%1 works only inside X11 applications: this desktop offers no global shortcuts.</source>
        <translation>%1 は X11 アプリケーション内でのみ機能します: このデスクトップにはグローバルショートカットがありません。</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>選択…</translation>
    </message>
    <message>
        <source>Quick-Add Key…</source>
        <translation>クイック追加キー…</translation>
    </message>
    <message>
        <source>Quick-Add Key</source>
        <translation>クイック追加キー</translation>
    </message>
    <message>
        <source>Press the keys that bring Wendle forward from anywhere.</source>
        <translation>どこからでも Wendle を前面に出すキーを押してください。</translation>
    </message>
    <message>
        <source>Trying %1…</source>
        <translation>%1 を試しています…</translation>
    </message>
    <message>
        <source>%1 works: it brings Wendle forward from anywhere.</source>
        <translation>%1 は使えます: どこからでも Wendle を前面に出します。</translation>
    </message>
    <message>
        <source>%1 stays the quick-add key.</source>
        <translation>クイック追加キーは %1 のままです。</translation>
    </message>
    <message>
        <source>Use %1, %2 or %3 with the key.</source>
        <translation>%1、%2、%3のいずれかと組み合わせてください。</translation>
    </message>
    <message>
        <source>No key reached Wendle: another application may hold it.</source>
        <translation>Wendle にキーが届きませんでした: 別のアプリケーションが使用している可能性があります。</translation>
    </message>
    <message>
        <source>No quick-add key: the tray and a new launch bring Wendle forward.</source>
        <translation>クイック追加キーなし: トレイか、もう一度起動すると Wendle が前面に出ます。</translation>
    </message>
    <message>
        <source>Reset to %1</source>
        <translation>%1 に戻す</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Quick add from anywhere (unavailable)</source>
        <translation>どこからでもすぐ追加 (使用不可)</translation>
    </message>
    <message>
        <source>Not saved: %1. Wendle keeps your changes and tries again.</source>
        <translation>保存されていません: %1。Wendle は変更を保持し、もう一度試します。</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>ディスクが読み取り専用です</translation>
    </message>
    <message>
        <source>permission was denied</source>
        <translation>アクセスが拒否されました</translation>
    </message>
    <message>
        <source>the system reported an error</source>
        <translation>システムがエラーを報告しました</translation>
    </message>
    <message>
        <source>Wendle could not save your tasks</source>
        <translation>Wendle はタスクを保存できませんでした</translation>
    </message>
    <message>
        <source>Start at Login could not be turned on: %1.</source>
        <translation>「ログイン時に起動」をオンにできませんでした: %1。</translation>
    </message>
    <message>
        <source>Start at Login could not be turned off: %1.</source>
        <translation>「ログイン時に起動」をオフにできませんでした: %1。</translation>
    </message>
    <message>
        <source>Add %1 tasks?</source>
        <translation>%1件のタスクを追加しますか？</translation>
    </message>
    <message>
        <source>Each line of the text becomes a task.</source>
        <translation>テキストの各行が1件のタスクになります。</translation>
    </message>
    <message>
        <source>Add Tasks</source>
        <translation>追加する</translation>
    </message>
    <message>
        <source>Tick: %1</source>
        <translation>完了にする: %1</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>ピン留め済み</translation>
    </message>
    <message>
        <source>Highlighted</source>
        <translation>ハイライト済み</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="106"/>
        <source>%1 adds · %2 for another line · %3 for tomorrow · &quot;task // note&quot; attaches a note · trailing ! pins, * repeats, *w repeats Mon–Fri</source>
        <translation>%1で追加 · %2で改行 · %3で明日へ · 「タスク // メモ」でメモを追加 · !でピン留め、*で毎日、*wで平日</translation>
    </message>
</context>
</TS>

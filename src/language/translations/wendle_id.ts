<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID" sourcelanguage="en_GB">
<context>
    <name>Desktop</name>
    <message>
        <location filename="../desktop_texts.cpp" line="15"/>
        <source>Daily Task List</source>
        <translation>Daftar Tugas Harian</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="16"/>
        <source>todo;to-do;task;tasks;list;checklist;day;today;planner;</source>
        <translation>tugas;daftar tugas;to-do;daftar;hari;hari ini;perencana;</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="17"/>
        <source>Your daily list</source>
        <translation>Daftar harianmu</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="18"/>
        <source>Wendle keeps one short list of tasks for the current day in a small floating window that stays above your other windows. Add a task from anywhere with Ctrl+Alt+T, tick it off, and a moment later it is filed away in an archive of past days.</source>
        <translation>Wendle menyimpan satu daftar pendek berisi tugas hari ini di jendela mengambang kecil yang tetap berada di atas jendela lain. Tambahkan tugas dari mana saja dengan Ctrl+Alt+T, centang, dan sesaat kemudian tugas itu tersimpan di arsip hari-hari yang lalu.</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="23"/>
        <source>Tasks are typed in a compact syntax: a trailing “!” pins a task, “*” repeats it every day, “*w” on weekdays, “//” adds a note, and a date such as “&gt;12/9” sends it to a later day. At midnight the day rolls over: what is left is filed, pinned and repeating tasks stay, and tomorrow’s tasks arrive, with a notification on the morning a scheduled task is due.</source>
        <translation>Tugas diketik dengan sintaks ringkas: “!” di akhir menyematkan tugas, “*” mengulangnya setiap hari, “*w” pada hari kerja, “//” menambah catatan, dan tanggal seperti “&gt;12/9” mengirimnya ke hari lain. Tengah malam hari berganti: yang tersisa diarsipkan, tugas tersemat dan berulang tetap ada, dan tugas untuk besok datang, dengan notifikasi pada pagi hari saat tugas terjadwal jatuh tempo.</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="30"/>
        <source>A tray icon with the number of open tasks</source>
        <translation>Ikon baki dengan jumlah tugas yang belum selesai</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="31"/>
        <source>Pins, highlights, notes, reordering and undo for every change</source>
        <translation>Sematkan, sorot, catatan, urutkan ulang, dan urungkan setiap perubahan</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="32"/>
        <source>A searchable archive, and the scheduled days ahead</source>
        <translation>Arsip yang bisa dicari, dan hari-hari terjadwal yang akan datang</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="33"/>
        <source>Copy the day as plain text, paste or drop text as tasks</source>
        <translation>Salin hari sebagai teks biasa, tempel atau jatuhkan teks sebagai tugas</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="34"/>
        <source>Light and dark appearance, warm or white paper, three text sizes</source>
        <translation>Tampilan terang dan gelap, kertas hangat atau putih, tiga ukuran teks</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="36"/>
        <source>Twelve interface languages</source>
        <translation>Dua belas bahasa antarmuka</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="37"/>
        <source>Everything stays on your computer, in one JSON file with a backup for each day.</source>
        <translation>Semua tetap di komputermu, dalam satu berkas JSON dengan cadangan untuk setiap hari.</translation>
    </message>
    <message>
        <location filename="../desktop_texts.cpp" line="40"/>
        <source>The day’s list in its floating window</source>
        <translation>Daftar hari ini di jendelanya yang mengambang</translation>
    </message>
</context>
<context>
    <name>Wendle</name>
    <message>
        <location filename="../keys.cpp" line="10"/>
        <source>Add a task</source>
        <translation>Tambah tugas</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="11"/>
        <source>all done</source>
        <translation>semua selesai</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="12"/>
        <source>Archive</source>
        <translation>Arsip</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="13"/>
        <source>tomorrow</source>
        <translation>besok</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="14"/>
        <source>Tick</source>
        <translation>Centang</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="15"/>
        <source>Untick</source>
        <translation>Hapus centang</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="16"/>
        <source>Add note</source>
        <translation>Tambah catatan</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="17"/>
        <source>Edit note</source>
        <translation>Edit catatan</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="18"/>
        <source>Highlight</source>
        <translation>Sorot</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="19"/>
        <source>Remove highlight</source>
        <translation>Hapus sorotan</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="20"/>
        <source>Pin to top</source>
        <translation>Sematkan di atas</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="21"/>
        <source>Unpin</source>
        <translation>Lepas sematan</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="22"/>
        <source>Move to tomorrow</source>
        <translation>Pindah ke besok</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="23"/>
        <source>Move to today</source>
        <translation>Pindah ke hari ini</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="24"/>
        <source>Repeat</source>
        <translation>Ulangi</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="25"/>
        <source>No repeat</source>
        <translation>Jangan ulangi</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="26"/>
        <source>Every day</source>
        <translation>Setiap hari</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="27"/>
        <source>Weekdays only</source>
        <translation>Hanya hari kerja</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="28"/>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="29"/>
        <source>Bring back to today</source>
        <translation>Kembalikan ke hari ini</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="30"/>
        <source>Past days will collect here at midnight.</source>
        <translation>Hari-hari lalu akan terkumpul di sini tengah malam.</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="31"/>
        <source>Yesterday</source>
        <translation>Kemarin</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="32"/>
        <source>M–F</source>
        <translation>Sen–Jum</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="33"/>
        <source>Repeats every day</source>
        <translation>Berulang setiap hari</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="34"/>
        <source>Repeats Mon–Fri</source>
        <translation>Berulang Sen–Jum</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="35"/>
        <source>Past days</source>
        <translation>Hari lalu</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="36"/>
        <source>Back to today</source>
        <translation>Kembali ke hari ini</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="37"/>
        <source>Double-click to collapse</source>
        <translation>Klik dua kali untuk menciutkan</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="38"/>
        <source>Quit Wendle</source>
        <translation>Keluar dari Wendle</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="39"/>
        <source>File</source>
        <translation>Berkas</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="40"/>
        <source>New Task</source>
        <translation>Tugas Baru</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="41"/>
        <source>Copy Day as Text</source>
        <translation>Salin Hari sebagai Teks</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="42"/>
        <source>Paste Clipboard as Tasks</source>
        <translation>Tempel Papan Klip sebagai Tugas</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="43"/>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="44"/>
        <source>Undo</source>
        <translation>Urungkan</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="45"/>
        <source>Redo</source>
        <translation>Kerjakan Ulang</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="46"/>
        <source>Cut</source>
        <translation>Potong</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="47"/>
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="48"/>
        <source>Paste</source>
        <translation>Tempel</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="49"/>
        <source>Select All</source>
        <translation>Pilih Semua</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="50"/>
        <source>View</source>
        <translation>Tampilan</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="51"/>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="52"/>
        <source>Light</source>
        <translation>Terang</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="53"/>
        <source>Dark</source>
        <translation>Gelap</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="54"/>
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="55"/>
        <source>Serif</source>
        <translation>Serif</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="56"/>
        <source>Rounded</source>
        <translation>Bulat</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="57"/>
        <source>Text Size</source>
        <translation>Ukuran Teks</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="58"/>
        <source>Small</source>
        <translation>Kecil</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="59"/>
        <source>Medium</source>
        <translation>Sedang</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="60"/>
        <source>Large</source>
        <translation>Besar</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="61"/>
        <source>Window</source>
        <translation>Jendela</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="62"/>
        <source>Minimise</source>
        <translation>Minimalkan</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="63"/>
        <source>Compact</source>
        <translation>Ringkas</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="64"/>
        <source>Regular</source>
        <translation>Biasa</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="65"/>
        <source>Mega</source>
        <translation>Mega</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="66"/>
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="67"/>
        <source>Paper</source>
        <translation>Kertas</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="68"/>
        <source>Warm</source>
        <translation>Hangat</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="69"/>
        <source>White</source>
        <translation>Putih</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="70"/>
        <source>Margin</source>
        <translation>Margin</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="71"/>
        <source>Reset to Defaults</source>
        <translation>Setel Ulang ke Default</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="72"/>
        <source>Adding tasks</source>
        <translation>Menambah tugas</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="73"/>
        <source>About Wendle</source>
        <translation>Tentang Wendle</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="74"/>
        <source>Check for Updates…</source>
        <translation>Periksa Pembaruan…</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="75"/>
        <source>Send Feedback</source>
        <translation>Kirim Masukan</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="76"/>
        <source>Indent for a note</source>
        <translation>Indentasi untuk catatan</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="77"/>
        <source>Send to a day</source>
        <translation>Kirim ke suatu hari</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="78"/>
        <source>Arrive pinned</source>
        <translation>Tiba tersemat</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="79"/>
        <source>Pick a date</source>
        <translation>Pilih tanggal</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="80"/>
        <source>Future days</source>
        <translation>Hari mendatang</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="81"/>
        <source>On your list today.</source>
        <translation>Ada di daftarmu hari ini.</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="82"/>
        <source>Send</source>
        <translation>Kirim</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="83"/>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="84"/>
        <source>Notes &amp; markers</source>
        <translation>Catatan &amp; penanda</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="85"/>
        <source>Working the list</source>
        <translation>Mengelola daftar</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="86"/>
        <source>Standard</source>
        <translation>Standar</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="87"/>
        <source>Narrow</source>
        <translation>Sempit</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="88"/>
        <source>Flush</source>
        <translation>Rapat</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="89"/>
        <source>Search archive</source>
        <translation>Cari arsip</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="90"/>
        <source>No matches</source>
        <translation>Tidak ada hasil</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="91"/>
        <source>Today</source>
        <translation>Hari ini</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="92"/>
        <source>Start at Login</source>
        <translation>Buka saat Masuk</translation>
    </message>
    <message>
        <source>%1 to do</source>
        <translation>%1 belum selesai</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Penggunaan: %1</translation>
    </message>
    <message>
        <source>Your daily list.</source>
        <translation>Daftar harianmu.</translation>
    </message>
    <message>
        <source>bring Wendle forward with the entry field focused, starting it if needed</source>
        <translation>membawa Wendle ke depan dengan kolom isian aktif, menjalankannya bila perlu</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>menampilkan bantuan ini lalu keluar</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>menampilkan versi lalu keluar</translation>
    </message>
    <message>
        <source>unknown option: %1</source>
        <translation>opsi tidak dikenal: %1</translation>
    </message>
    <message>
        <source>unexpected argument: %1</source>
        <translation>argumen tak terduga: %1</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>opsi %1 memerlukan nilai</translation>
    </message>
    <message>
        <source>no display found. Wendle needs a graphical session.</source>
        <translation>tidak ada layar. Wendle memerlukan sesi grafis.</translation>
    </message>
    <message>
        <source>cannot open the display %1</source>
        <translation>tidak dapat membuka layar %1</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="93"/>
        <source>Tick this task to see it filed away</source>
        <translation>Centang tugas ini untuk melihatnya diarsipkan</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="94"/>
        <source>Drag me to the top</source>
        <translation>Seret aku ke atas</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="95"/>
        <source>Double-click a task to edit it</source>
        <translation>Klik dua kali tugas untuk mengeditnya</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="96"/>
        <source>Right-click a task for everything else</source>
        <translation>Klik kanan tugas untuk hal lainnya</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="97"/>
        <source>Notes sit underneath — try typing: milk // eggs // bread</source>
        <translation>Catatan ada di bawahnya — coba ketik: susu // telur // roti</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="98"/>
        <source>Help</source>
        <translation>Bantuan</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="99"/>
        <source>Shortcuts</source>
        <translation>Pintasan</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="100"/>
        <source>New line</source>
        <translation>Baris baru</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="101"/>
        <source>Another note</source>
        <translation>Catatan lain</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="102"/>
        <source>Quick add from anywhere</source>
        <translation>Tambah cepat dari mana saja</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="103"/>
        <source>Walk the notes</source>
        <translation>Telusuri catatan</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="103"/>
        <source>Next part of the window</source>
        <translation>Bagian jendela berikutnya</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="104"/>
        <source>Move task</source>
        <translation>Pindahkan tugas</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="105"/>
        <source>Space</source>
        <translation>Spasi</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Install a rounded font, such as %1, to use this design.</source>
        <translation>Pasang font bulat, seperti %1, untuk memakai desain ini.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versi %1</translation>
    </message>
    <message>
        <source>Released under the MIT License.</source>
        <translation>Dirilis dengan Lisensi MIT.</translation>
    </message>
    <message>
        <source>Wendle %1 is available.</source>
        <translation>Wendle %1 tersedia.</translation>
    </message>
    <message>
        <source>Open Release Page</source>
        <translation>Buka Halaman Rilis</translation>
    </message>
    <message>
        <source>%1 was open to other users; Wendle made it private (mode 0700).</source>
        <translation>%1 terbuka bagi pengguna lain; Wendle menjadikannya privat (mode 0700).</translation>
    </message>
    <message>
        <source>%1 belongs to another user; Wendle leaves its permissions as they are.</source>
        <translation>%1 milik pengguna lain; Wendle membiarkan izinnya apa adanya.</translation>
    </message>
    <message>
        <source>%1 could not be made private (%2).</source>
        <translation>%1 tidak dapat dijadikan privat (%2).</translation>
    </message>
    <message>
        <source>Wendle cannot start: %1 is not a private folder of yours.</source>
        <translation>Wendle tidak dapat dimulai: %1 bukan folder privat milikmu.</translation>
    </message>
    <message>
        <source>Wendle cannot start: its lock file %1 cannot be created (%2).</source>
        <translation>Wendle tidak dapat dimulai: berkas kunci %1 tidak dapat dibuat (%2).</translation>
    </message>
    <message>
        <source>Wendle cannot start: its lock file %1 is not a file of yours.</source>
        <translation>Wendle tidak dapat dimulai: berkas kunci %1 bukan berkas milikmu.</translation>
    </message>
    <message>
        <source>Wendle is already running but did not answer at %1.</source>
        <translation>Wendle sudah berjalan tetapi tidak menjawab di %1.</translation>
    </message>
    <message>
        <source>Wendle is up to date.</source>
        <translation>Wendle sudah versi terbaru.</translation>
    </message>
    <message>
        <source>Could not check for updates.</source>
        <translation>Tidak dapat memeriksa pembaruan.</translation>
    </message>
    <message>
        <source>Updates come from the system&apos;s package manager.</source>
        <translation>Pembaruan datang dari pengelola paket sistem.</translation>
    </message>
    <message>
        <source>The release feed must use https.</source>
        <translation>Umpan rilis harus memakai https.</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Server pembaruan tidak dapat dihubungi.</translation>
    </message>
    <message>
        <source>The release feed is not readable.</source>
        <translation>Umpan rilis tidak dapat dibaca.</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Abaikan</translation>
    </message>
    <message>
        <source>%1 is used by another application.</source>
        <translation>%1 digunakan oleh aplikasi lain.</translation>
    </message>
    <message>
        <source>%1 cannot be used as a global key on this keyboard.</source>
        <translation>%1 tidak dapat dipakai sebagai tombol global di papan ketik ini.</translation>
    </message>
    <message>
        <source>The desktop did not allow %1 as the quick-add key.</source>
        <translation>Desktop tidak mengizinkan %1 sebagai tombol tambah cepat.</translation>
    </message>
    <message>
        <source>The desktop has not answered the request for %1.</source>
        <translation>Desktop belum menjawab permintaan untuk %1.</translation>
    </message>
    <message>
        <source>This desktop offers no global keys: %1 does nothing here.</source>
        <translation>Desktop ini tidak menyediakan tombol global: %1 tidak berfungsi di sini.</translation>
    </message>
    <message>
        <source>%1 works only inside X11 applications: this desktop offers no global shortcuts.</source>
        <translation>%1 hanya berfungsi di dalam aplikasi X11: desktop ini tidak menyediakan pintasan global.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Pilih…</translation>
    </message>
    <message>
        <source>Quick-Add Key…</source>
        <translation>Tombol Tambah Cepat…</translation>
    </message>
    <message>
        <source>Quick-Add Key</source>
        <translation>Tombol Tambah Cepat</translation>
    </message>
    <message>
        <source>Press the keys that bring Wendle forward from anywhere.</source>
        <translation>Tekan tombol yang membawa Wendle ke depan dari mana saja.</translation>
    </message>
    <message>
        <source>Trying %1…</source>
        <translation>Mencoba %1…</translation>
    </message>
    <message>
        <source>%1 works: it brings Wendle forward from anywhere.</source>
        <translation>%1 berfungsi: tombol ini membawa Wendle ke depan dari mana saja.</translation>
    </message>
    <message>
        <source>%1 stays the quick-add key.</source>
        <translation>%1 tetap menjadi tombol tambah cepat.</translation>
    </message>
    <message>
        <source>Use %1, %2 or %3 with the key.</source>
        <translation>Gunakan %1, %2, atau %3 bersama tombolnya.</translation>
    </message>
    <message>
        <source>No key reached Wendle: another application may hold it.</source>
        <translation>Tidak ada tombol yang sampai ke Wendle: mungkin aplikasi lain memakainya.</translation>
    </message>
    <message>
        <source>No quick-add key: the tray and a new launch bring Wendle forward.</source>
        <translation>Tanpa tombol tambah cepat: baki sistem dan peluncuran baru membawa Wendle ke depan.</translation>
    </message>
    <message>
        <source>Reset to %1</source>
        <translation>Setel ulang ke %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Tidak ada</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Quick add from anywhere (unavailable)</source>
        <translation>Tambah cepat dari mana saja (tidak tersedia)</translation>
    </message>
    <message>
        <source>Not saved: %1. Wendle keeps your changes and tries again.</source>
        <translation>Tidak tersimpan: %1. Wendle mempertahankan perubahanmu dan mencoba lagi.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>disk penuh</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>disk hanya-baca</translation>
    </message>
    <message>
        <source>permission was denied</source>
        <translation>izin ditolak</translation>
    </message>
    <message>
        <source>the system reported an error</source>
        <translation>sistem melaporkan kesalahan</translation>
    </message>
    <message>
        <source>Wendle could not save your tasks</source>
        <translation>Wendle tidak dapat menyimpan tugasmu</translation>
    </message>
    <message>
        <source>Start at Login could not be turned on: %1.</source>
        <translation>Buka saat Masuk tidak dapat dinyalakan: %1.</translation>
    </message>
    <message>
        <source>Start at Login could not be turned off: %1.</source>
        <translation>Buka saat Masuk tidak dapat dimatikan: %1.</translation>
    </message>
    <message>
        <source>Add %1 tasks?</source>
        <translation>Tambahkan %1 tugas?</translation>
    </message>
    <message>
        <source>Each line of the text becomes a task.</source>
        <translation>Setiap baris teks menjadi satu tugas.</translation>
    </message>
    <message>
        <source>Add Tasks</source>
        <translation>Tambahkan tugas</translation>
    </message>
    <message>
        <source>Tick: %1</source>
        <translation>Centang: %1</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Disematkan</translation>
    </message>
    <message>
        <source>Highlighted</source>
        <translation>Disorot</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Selesai</translation>
    </message>
    <message>
        <location filename="../keys.cpp" line="106"/>
        <source>%1 adds · %2 for another line · %3 for tomorrow · &quot;task // note&quot; attaches a note · trailing ! pins, * repeats, *w repeats Mon–Fri</source>
        <translation>%1 menambah · %2 baris baru · %3 untuk besok · &quot;tugas // catatan&quot; menambah catatan · ! menyematkan, * mengulang, *w hari kerja</translation>
    </message>
</context>
</TS>

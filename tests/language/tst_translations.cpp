#include "language/desktop_texts.h"
#include "language/i18n.h"
#include "language/keys.h"

#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;
using namespace wendle;

namespace {

const QStringList languages = {u"es"_s, u"de"_s, u"fr"_s, u"it"_s,      u"nl"_s,     u"pt"_s,
                               u"id"_s, u"ja"_s, u"ko"_s, u"zh-Hans"_s, u"zh-Hant"_s};

const QString helpLineKey =
    u"%1 adds · %2 for another line · %3 for tomorrow · \"task // note\" attaches a note · "
    u"trailing ! pins, * repeats, *w repeats Mon–Fri"_s;

struct Message {
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty
};

struct TsFile {
    QStringList contexts;
    QList<Message> messages;
    QString error;
};

// Reads a Qt Linguist file the way lrelease sees it: contexts, sources and translations.
TsFile readTs(const QString& path) {
    TsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = u"cannot open "_s + path;
        return ts;
    }
    QXmlStreamReader xml(&file);
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name")
            ts.contexts.append(xml.readElementText());
        else if (xml.name() == u"message")
            message = {ts.contexts.value(ts.contexts.size() - 1), {}, {}, {}};
        else if (xml.name() == u"source")
            message.source = xml.readElementText();
        else if (xml.name() == u"translation") {
            message.type = xml.attributes().value(QLatin1StringView("type")).toString();
            message.translation = xml.readElementText();
            ts.messages.append(message);
        }
    }
    if (xml.hasError())
        ts.error = xml.errorString();
    return ts;
}

QString tsPath(const QString& lang) {
    QString code = lang;
    code.replace(u'-', u'_');
    return QStringLiteral(WENDLE_SOURCE_DIR) + u"/src/language/translations/wendle_"_s + code +
           u".ts"_s;
}

QStringList keyList() {
    QStringList keys;
    for (const char* key : translationKeys())
        keys.append(QString::fromUtf8(key));
    return keys;
}

// The %1 … %9 a text has, each once, in order.
QStringList placeholders(const QString& text) {
    QStringList found;
    for (int n = 1; n <= 9; ++n) {
        if (text.contains(u'%' + QString::number(n)))
            found.append(u'%' + QString::number(n));
    }
    return found;
}

// The string literal that starts at the quote code[at], unescaped; end is set past it and its
// suffix. Adjacent literals are not joined here.
QString literalAt(QStringView code, qsizetype at, qsizetype& end) {
    QString text;
    qsizetype i = at + 1;
    for (; i < code.size() && code[i] != u'"'; ++i) {
        if (code[i] == u'\\' && i + 1 < code.size()) {
            ++i;
            if (code[i] == u'u' && i + 4 < code.size()) {
                text.append(QChar(code.mid(i + 1, 4).toUShort(nullptr, 16)));
                i += 4;
            } else {
                text.append(code[i] == u'n' ? u'\n' : code[i]);
            }
        } else {
            text.append(code[i]);
        }
    }
    end = i + 1;
    if (code.mid(end).startsWith(u"_s"))
        end += 2;
    return text;
}

// The texts of the string literals in code, adjacent ones joined as the compiler joins them.
QStringList literals(QStringView code) {
    QStringList found;
    bool adjacent = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        if (code[i] == u'"') {
            qsizetype end = 0;
            const QString text = literalAt(code, i, end);
            if (adjacent)
                found.last().append(text);
            else
                found.append(text);
            adjacent = true;
            i = end - 1;
        } else if (!code[i].isSpace() && !(code[i] == u'u' && code.mid(i + 1).startsWith(u'"'))) {
            adjacent = false;
        }
    }
    return found;
}

// The argument text of every call to one of the functions in code: what lies between the
// call's parentheses, string literals skipped over when counting them.
QStringList callArguments(QStringView code, const QStringList& functions) {
    QStringList arguments;
    for (const QString& function : functions) {
        const QString opening = function + u'(';
        for (qsizetype at = code.indexOf(opening); at >= 0; at = code.indexOf(opening, at + 1)) {
            // Not the tail of a longer name, nor the definition of the function.
            if (at > 0 && (code[at - 1].isLetterOrNumber() || code[at - 1] == u'_'))
                continue;
            const qsizetype start = at + opening.size();
            int depth = 1;
            qsizetype i = start;
            for (; i < code.size() && depth > 0; ++i) {
                if (code[i] == u'"') {
                    qsizetype end = 0;
                    literalAt(code, i, end);
                    i = end - 1;
                } else if (code[i] == u'(') {
                    ++depth;
                } else if (code[i] == u')') {
                    --depth;
                }
            }
            arguments.append(code.mid(start, i - 1 - start).toString());
        }
    }
    return arguments;
}

bool namesMacKeys(const QString& text) {
    return text.contains(u'⌘') || text.contains(u'⌥') || text.contains(u'⇧');
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { I18n::setLang(u"en"_s); }

    void shouldListEveryKeyOnceWithLinuxKeyNames() {
        const QStringList keys = keyList();
        QCOMPARE(keys.size(), translationKeyCount);
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), translationKeyCount);
        QCOMPARE(keys.first(), u"Add a task"_s);
        QCOMPARE(keys.last(), helpLineKey);
        for (const QString& key : keys)
            QVERIFY2(!namesMacKeys(key), qPrintable(key));
    }

    // Every text the program hands to the lookup, directly or through the menus' helper, is a
    // key: a text missing from the list would stay English in every language.
    void shouldHaveAKeyForEveryTextTheSourcesTranslate() {
        const QStringList keys = keyList();
        const QSet<QString> known(keys.cbegin(), keys.cend());
        QStringList missing;
        int seen = 0;
        QDirIterator it(QStringLiteral(WENDLE_SOURCE_DIR) + u"/src"_s, {u"*.cpp"_s, u"*.h"_s},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString code = QString::fromUtf8(file.readAll());
            for (const QString& argument : callArguments(code, {u"I18n::t"_s, u"localised"_s})) {
                for (const QString& text : literals(argument)) {
                    ++seen;
                    if (!known.contains(text))
                        missing.append(it.fileName() + u": "_s + text);
                }
            }
        }
        QVERIFY2(seen > 100, qPrintable(QString::number(seen)));
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u"\n"_s)));
    }

    // The scan above, on code written to trip it.
    void shouldReadTheTextsOfCalls() {
        const QString code =
            u"x = I18n::t(u\"A \\\"quoted\\\" (text)\"_s).arg(f(u\"no\"_s));\n"
            u"y = I18n::t(ok ? u\"Yes\"_s : QStringLiteral(\"No\"));\n"
            u"z = I18n::t(QStringLiteral(\"one \\u2014 \"\n   \"two\"));\n"
            u"localised(\"Menu\"); notlocalised(\"Other\"); QString localised(const char* e);"_s;
        QStringList found;
        for (const QString& argument : callArguments(code, {u"I18n::t"_s, u"localised"_s}))
            found += literals(argument);
        QCOMPARE(found, (QStringList{u"A \"quoted\" (text)"_s, u"Yes"_s, u"No"_s, u"one — two"_s,
                                     u"Menu"_s}));
    }

    void shouldHoldExactlyTheKeysInEachTable_data() {
        QTest::addColumn<QString>("lang");
        for (const QString& lang : languages)
            QTest::newRow(qPrintable(lang)) << lang;
    }

    void shouldHoldExactlyTheKeysInEachTable() {
        QFETCH(QString, lang);
        const TsFile ts = readTs(tsPath(lang));
        QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
        QCOMPARE(ts.contexts, (QStringList{QString::fromLatin1(desktopTextContext),
                                           QString::fromLatin1(translationContext)}));

        QStringList sources, desktop;
        for (const Message& m : ts.messages) {
            (m.context == QLatin1StringView(desktopTextContext) ? desktop : sources)
                .append(m.source);
            QVERIFY2(m.type.isEmpty(), qPrintable(m.source + u": "_s + m.type));
            QVERIFY2(!m.translation.trimmed().isEmpty(), qPrintable(m.source));
            QVERIFY2(!namesMacKeys(m.translation), qPrintable(m.translation));
            if (m.source.contains(u"//"))
                QVERIFY2(m.translation.contains(u"//"), qPrintable(m.translation));
            QVERIFY2(placeholders(m.translation) == placeholders(m.source),
                     qPrintable(m.translation));
        }
        QStringList keys = keyList();
        keys.sort();
        sources.sort();
        QCOMPARE(sources, keys);
        QCOMPARE(desktop, desktopTexts());
    }

    void shouldUseOneKindOfApostropheInEachLanguage_data() {
        shouldHoldExactlyTheKeysInEachTable_data();
    }

    void shouldUseOneKindOfApostropheInEachLanguage() {
        QFETCH(QString, lang);
        QStringList straight, curly;
        for (const Message& m : readTs(tsPath(lang)).messages) {
            if (m.translation.contains(u'\''))
                straight.append(m.translation);
            if (m.translation.contains(u'’'))
                curly.append(m.translation);
        }
        QVERIFY2(straight.isEmpty() || curly.isEmpty(),
                 qPrintable(straight.join(u" | "_s) + u"  vs  "_s + curly.join(u" | "_s)));
    }

    void shouldEmbedTheCompiledTables() {
        QVERIFY(I18n::table(u"en"_s).isEmpty());
        QVERIFY(I18n::table(u"xx"_s).isEmpty());
        QVERIFY(desktopTable(u"xx"_s).isEmpty());
        for (const QString& lang : languages) {
            const TsFile ts = readTs(tsPath(lang));
            const I18n::Table table = I18n::table(lang);
            const I18n::Table desktop = desktopTable(lang);
            QCOMPARE(table.size(), translationKeyCount);
            QCOMPARE(desktop.size(), desktopTexts().size());
            for (const Message& m : ts.messages) {
                const bool inDesktop = m.context == QLatin1StringView(desktopTextContext);
                QCOMPARE((inDesktop ? desktop : table).value(m.source), m.translation);
            }
        }
    }

    void shouldKeepTheGivenRows_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("expected"); // in the order of `languages`

        QTest::newRow("tomorrow") << u"tomorrow"_s
                                  << QStringList{u"mañana"_s, u"morgen"_s, u"demain"_s, u"domani"_s,
                                                 u"morgen"_s, u"amanhã"_s, u"besok"_s,  u"明日"_s,
                                                 u"내일"_s,   u"明天"_s,   u"明天"_s};
        QTest::newRow("all done") << u"all done"_s
                                  << QStringList{u"todo hecho"_s,    u"alles erledigt"_s,
                                                 u"tout est fait"_s, u"tutto fatto"_s,
                                                 u"alles klaar"_s,   u"tudo feito"_s,
                                                 u"semua selesai"_s, u"全部完了"_s,
                                                 u"모두 완료"_s,     u"全部完成"_s,
                                                 u"全部完成"_s};
        QTest::newRow("M–F") << u"M–F"_s
                             << QStringList{u"L–V"_s,   u"Mo–Fr"_s,   u"L–V"_s,     u"Lun–Ven"_s,
                                            u"Ma–Vr"_s, u"Seg–Sex"_s, u"Sen–Jum"_s, u"月–金"_s,
                                            u"월–금"_s, u"一–五"_s,   u"一–五"_s};
        QTest::newRow("Arrive pinned")
            << u"Arrive pinned"_s
            << QStringList{u"Llega fijada"_s,   u"Angeheftet ankommen"_s, u"Arrive épinglée"_s,
                           u"Arriva fissata"_s, u"Komt vastgezet aan"_s,  u"Chega fixada"_s,
                           u"Tiba tersemat"_s,  u"ピン留めで戻す"_s,      u"고정된 채 도착"_s,
                           u"回来时置顶"_s,     u"回來時置頂"_s};
        QTest::newRow("About Wendle")
            << u"About Wendle"_s
            << QStringList{u"Acerca de Wendle"_s,   u"Über Wendle"_s,
                           u"À propos de Wendle"_s, u"Informazioni su Wendle"_s,
                           u"Over Wendle"_s,        u"Sobre o Wendle"_s,
                           u"Tentang Wendle"_s,     u"Wendleについて"_s,
                           u"Wendle에 관하여"_s,    u"关于 Wendle"_s,
                           u"關於 Wendle"_s};
        QTest::newRow("Space") << u"Space"_s
                               << QStringList{u"Espacio"_s, u"Leertaste"_s, u"Espace"_s,
                                              u"Spazio"_s,  u"Spatie"_s,    u"Espaço"_s,
                                              u"Spasi"_s,   u"スペース"_s,  u"스페이스"_s,
                                              u"空格"_s,    u"空白鍵"_s};
        // The help lines as given, with places for the keys, which the interface's key words fill.
        QTest::newRow("help line")
            << helpLineKey
            << QStringList{
                   u"%1 añade · %2 otra línea · %3 para mañana · \"tarea // "
                   u"nota\" añade una nota · ! fija, * repite, *w entre semana"_s,
                   u"%1 fügt hinzu · %2 neue Zeile · %3 für morgen · "
                   u"\"Aufgabe // Notiz\" fügt eine Notiz an · ! heftet an, * wiederholt, *w "
                   u"Mo–Fr"_s,
                   u"%1 ajoute · %2 nouvelle ligne · %3 pour demain · « "
                   u"tâche // note » ajoute une note · ! épingle, * répète, *w L–V"_s,
                   u"%1 aggiunge · %2 un'altra riga · %3 per domani · "
                   u"\"attività // nota\" allega una nota · ! fissa, * ripete, *w lun–ven"_s,
                   u"%1 voegt toe · %2 nieuwe regel · %3 voor morgen · "
                   u"\"taak // notitie\" voegt een notitie toe · ! zet vast, * herhaalt, *w "
                   u"herhaalt ma–vr"_s,
                   u"%1 adiciona · %2 outra linha · %3 para amanhã · "
                   u"\"tarefa // nota\" anexa uma nota · ! fixa, * repete, *w dias úteis"_s,
                   u"%1 menambah · %2 baris baru · %3 untuk besok · "
                   u"\"tugas // catatan\" menambah catatan · ! menyematkan, * mengulang, *w hari "
                   u"kerja"_s,
                   u"%1で追加 · %2で改行 · %3で明日へ · 「タスク // "
                   u"メモ」でメモを追加 · !でピン留め、*で毎日、*wで平日"_s,
                   u"%1으로 추가 · %2 줄바꿈 · %3 내일로 · \"할 일 // "
                   u"메모\"로 메모 추가 · !은 고정, *는 매일, *w는 평일"_s,
                   u"%1 添加 · %2 换行 · %3 加到明天 · “任务 // "
                   u"备注”添加备注 · ! 置顶，* 每天重复，*w 工作日"_s,
                   u"%1 加入 · %2 換行 · %3 加到明天 · 「任務 // "
                   u"備註」加入備註 · ! 置頂，* 每天重複，*w 平日"_s,
               };
    }

    void shouldKeepTheGivenRows() {
        QFETCH(QString, key);
        QFETCH(QStringList, expected);
        QCOMPARE(expected.size(), languages.size());
        for (qsizetype i = 0; i < languages.size(); ++i) {
            I18n::setLang(languages[i]);
            QCOMPARE(I18n::t(key), expected[i]);
        }
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"

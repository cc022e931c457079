#pragma once
// The texts that try the line rule hardest, shared by the screen and the
// paper: a row of spaced hyphens to write on, replies that open with " - ",
// " — " or " – " inside their paragraph, words joined by their hyphens, a
// question mark after a hidden word. Each is laid out again with a few words
// before it, so that every dash and hyphen comes to a line's end; and what
// the lines, as shown or printed, must not do with them.
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace a_la_ligne {

struct TexteEssai {
    const char *nom;
    QString texte;
    QStringList caches; // the words a worksheet prints as blanks
};

inline QList<TexteEssai> textes()
{
    return {
        {"tirets espacés à remplir",
         QStringLiteral("Écris ton nom sur la ligne : - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - "
                        "- - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - puis "
                        "ta classe : - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - "
                        "- - - - - - - - - et la date : - - - - - - - - - - - - - - - - - - - - - - - - - - - - fin."),
         {QStringLiteral("classe"), QStringLiteral("date")}},
        {"répliques au tiret",
         QStringLiteral("Le renard lève la tête. Que fais-tu là-haut ? - Je mange mon fromage. - Il a l'air bon, "
                        "dis-moi. - Il est très bon, dit-il. - Aura-t-il encore du goût demain ? - Oui, sûrement. - "
                        "Montre-le-moi, veux-tu ? - Non, je le garde pour moi, répond le corbeau. - Tant pis, dit le "
                        "renard. - Chante-t-il bien, ton cousin ? - Très bien ! - Et toi ? - Un peu. - Alors chante ! "
                        "- D'accord. - Le fromage tombe. - Ah ! - Trop tard, il est à moi. - Rends-le-moi ! - Non."),
         {QStringLiteral("fromage"), QStringLiteral("renard"), QStringLiteral("corbeau")}},
        {"répliques au cadratin",
         QStringLiteral("« Tu es contente ? » — Te voilà ! — Oui, me voilà, dit Zoé. — Entre vite, il pleut. — Je "
                        "veux bien, répond-elle. — Assieds-toi là. — Merci, tu es gentil. — As-tu faim ? — Un peu. — "
                        "Alors mange ce pain. — Il est encore chaud ! — Je l’ai fait ce matin. — Bravo ! — Et toi, "
                        "as-tu fini tes devoirs ? — Presque. — Montre-les-moi. — Les voici. — C’est très bien."),
         {QStringLiteral("pain"), QStringLiteral("devoirs"), QStringLiteral("matin")}},
        {"répliques au demi-cadratin",
         QStringLiteral("Le loup demande : « Qui va là ? » – C’est moi, l’agneau. – Que fais-tu ici ? – Je bois à la "
                        "rivière. – Tu troubles mon eau ! – Non, Sire, je bois plus bas. – Et l’an dernier ? – Je "
                        "n’étais pas né. – Alors c’est ton frère. – Je n’en ai pas. – C’est donc un des tiens ! – "
                        "Pardon, Sire. – Va-t’en vite ! – Merci. – Reviendras-tu ? – Jamais."),
         {QStringLiteral("rivière"), QStringLiteral("frère"), QStringLiteral("agneau")}},
        {"mots joints",
         QStringLiteral("Que mangera-t-il ce soir ? Dis-le-moi, dit-elle. Viendra-t-il ? Aura-t-il assez à manger ? "
                        "Sers-toi, sers-toi encore, te dis-je. Crois-tu qu’il viendra ? Lève-toi, habille-toi, "
                        "dépêche-toi ! Rends-le-moi, donne-le-lui, prête-la-moi. Va-t-elle enfin parler ? "
                        "Dort-il ? Chante-t-elle ? Entends-tu ? Vois-tu ? Écoute-moi, dit-il."),
         {QStringLiteral("moi"), QStringLiteral("il"), QStringLiteral("elle")}},
        {"question après un mot caché",
         QStringLiteral("Le loup aura-t-il assez ? Le renard aura-t-il froid ? La chèvre mange-t-elle assez ? Les "
                        "enfants viendront-ils demain ? Le chat dormira-t-il encore ? Le meunier aura-t-il assez "
                        "de farine ? La fermière aura-t-elle assez de lait ? Le berger trouvera-t-il ses moutons ? "
                        "La maîtresse lira-t-elle assez ? Le vent soufflera-t-il encore ?"),
         {QStringLiteral("assez"), QStringLiteral("encore"), QStringLiteral("demain")}},
    };
}

// A short dialogue of six replies opened by " - ", as a class types it
// (90 tokens): each lone hyphen leaves an empty word on each side of it in
// the split.
inline QString dialogue_court()
{
    return QStringLiteral("Le loup et l’agneau\r\n"
                          "- Que fais-tu là ? - Je bois. - Tu troubles mon eau ! - Non, je bois plus bas. "
                          "- Alors c'est ton frère. - Je n'en ai point, dit l’agneau.");
}

// A dialogue as a class reads it: paragraphs that begin with « or a dash,
// elisions with the typographic apostrophe, and words right before a comma
// or a full stop.
inline QString dialogue_meunier()
{
    return QStringLiteral("Le meunier et l’ogre\n"
                          "« Qui est là ? » demande le meunier.\n"
                          "— C’est moi, Zoé, la fille du village, où tu vends ta farine.\n"
                          "« Viens ici, l’amie, dit-il. Entre vite. »\n"
                          "— Je veux bien, répond Zoé, mais l’ogre rôde près d’Anne.\n"
                          "« L’ogre ? Il dort, il rêve, il ronfle. »\n"
                          "– Alors j’entre, dit-elle en riant (elle n’a plus peur).\n"
                          "« Bonjour ! » « Bonsoir ! » crient les enfants du moulin.");
}

// A fable in prose, with elisions, « » and joined words, but no hyphen
// that stands alone.
inline QString fable_cigale()
{
    return QStringLiteral("La cigale et la fourmi\r\n"
                          "La cigale a chanté tout l'été. Quand l'hiver arrive, elle n'a plus rien à manger : pas "
                          "un seul morceau de mouche ou de vermisseau. Elle va crier famine chez la fourmi, sa "
                          "voisine, et la prie de lui prêter quelques grains pour vivre jusqu'au printemps. « Je "
                          "vous paierai avant l'août, foi d'animal, intérêt et principal. » La fourmi n'est pas "
                          "prêteuse. « Que faisiez-vous au temps chaud ? » demande-t-elle. « Nuit et jour, à tout "
                          "venant, je chantais, ne vous déplaise. » « Vous chantiez ? J'en suis fort aise. Eh "
                          "bien ! dansez maintenant. »");
}

// A short fable as a class's worksheet gives it: a title line, a header of
// dots to write the name on, replies opened by " - " (each lone hyphen
// leaves an empty word on each side of it in the split), a row of dots to
// fill and numbers to go on with.
inline QString fable_corbeau()
{
    return QStringLiteral("Le corbeau et le renard\r\n"
                          "Nom : \u2026\u2026\u2026\u2026 Prénom : \u2026\u2026\u2026\u2026\r\n"
                          "Maître corbeau tient un fromage dans son bec. Le renard arrive sous l'arbre.\r\n"
                          " - Bonjour, monsieur du corbeau ! dit le renard.\r\n"
                          " - Que vous êtes joli ! Chantez un peu pour moi.\r\n"
                          " - La, la, la ! fait le corbeau, et son fromage tombe.\r\n"
                          " - Merci ! dit le renard, qui s'en va avec le fromage.\r\n"
                          "Complète : le corbeau a perdu son .......... à cause du renard.\r\n"
                          "Compte les corbeaux de la forêt : 15, 16, 17\u2026, 18\u2026 et ainsi de suite.");
}

// A text of palindromes ("ici", "non", "elle", "été", "ses", "kayak") and
// of elisions written with the typographic apostrophe, which a word
// processor types: "l’étang" splits into the word "l" and the word "étang".
inline QString kayak_de_lena()
{
    return QStringLiteral("Le kayak de Léna\r\n"
                          "Été comme hiver, elle rame ici, sur l’étang, non loin de l’île. « Ses amis sont là ? » "
                          "demande sa mère. « Non, elle est seule ici, mais elle n’a pas peur. » Le soir, elle range "
                          "son kayak sous l’abri, près de l’érable, et elle rentre. Ici, l’été, tout le monde "
                          "l’aime : elle rit, elle lit, elle a vu un radar sur la rive. « Ici, non ! » a dit "
                          "l’homme. Elle sourit et elle s’en va, ses rames sur l’épaule, non sans un regard pour "
                          "l’eau.");
}

// The fable as a worksheet gives it, headed by "Nom :" and `tirets` spaced
// hyphens to write the name on.
inline QString fable_a_remplir(int tirets)
{
    return QStringLiteral("Nom :") + QStringLiteral(" -").repeated(tirets) + QStringLiteral("\r\n") + fable_cigale();
}

// The text with `mots` words before it: each line ends a little further on
// in the text.
inline QString decale(const QString &texte, int mots)
{
    static const QStringList devant{QStringLiteral("Oui."), QStringLiteral("Ah !"), QStringLiteral("Bon."),
                                    QStringLiteral("Eh bien,"), QStringLiteral("Alors")};
    QString t;
    for (int k = 0; k < mots; ++k)
        t += devant[k % devant.size()] + u' ';
    return t + texte;
}

// The text with a short sentence before each of its paragraphs, about
// `lettres` letters long, one letter more at each step: each line of every
// paragraph ends a little further on.
inline QString decale_lettres(const QString &texte, int lettres)
{
    static const QStringList devant{QString(),          QStringLiteral("A. "),      QStringLiteral("Ah. "),
                                    QStringLiteral("Oui. "), QStringLiteral("Ohé. "),    QStringLiteral("Voilà. "),
                                    QStringLiteral("Alors. "), QStringLiteral("Bonjour. "), QStringLiteral("Eh bien. "),
                                    QStringLiteral("Au revoir. "), QStringLiteral("Ah oui, bon. "),
                                    QStringLiteral("Bon, eh bien. ")};
    const QString avant = devant[lettres % devant.size()];
    return avant + QString(texte).replace(QStringLiteral("\r\n"), QStringLiteral("\r\n") + avant);
}

inline bool tiret(QChar c) { return QStringView(u"-\u2010\u2011\u2013\u2014").contains(c); }
// A letter, or what stands for a hidden word: a box on the screen (drawn
// as "□" when empty), the underscores of a worksheet's blank.
inline bool lettre(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == QChar(0x25A1); }

// A run of letters at the end of `t` ("dit" of "Oui, dit"), or of what
// stands for a hidden word; empty when `t` ends otherwise.
inline QString mot_final(const QString &t)
{
    qsizetype d = t.size();
    while (d > 0 && lettre(t[d - 1]))
        --d;
    return t.mid(d);
}
inline QString mot_initial(const QString &t)
{
    qsizetype f = 0;
    while (f < t.size() && lettre(t[f]))
        ++f;
    return t.left(f);
}
// A word of a line as a pattern of the text: a hidden word (a box, a
// worksheet's blank) stands for any word.
inline QString motif_du_mot(const QString &mot)
{
    if (mot.isEmpty() || mot.contains(u'_') || mot.contains(QChar(0x25A1)))
        return QStringLiteral("\\w+");
    return QRegularExpression::escape(mot);
}

// What lines shown or printed in order (each trimmed or not) do wrong with
// dashes and hyphens: a line that starts with the hyphen of a joined word
// ("-il", "-je": in the text, a letter stands right before that hyphen and
// its word, the word that ends the line before when it ends with one); a
// line that ends with a dash after a blank while the next line starts with
// a word, which the dash opened, unless the text ends its paragraph there.
// A line may start with a dash that opens a reply, right before its word
// ("-Non" of "dit -Non"). `texte` is the text the lines show (its line
// feeds say where paragraphs end).
inline QStringList fautes_de_tirets(const QStringList &lignes, const QString &texte)
{
    const QString sans_cr = QString(texte).remove(u'\r');
    QStringList fautes;
    for (int i = 0; i < lignes.size(); ++i) {
        const QString t = lignes[i].trimmed();
        if (t.size() > 1 && QStringView(u"-\u2010\u2011").contains(t[0]) && lettre(t[1])) {
            const QString avant = i > 0 ? mot_final(lignes[i - 1].trimmed()) : QString();
            const QRegularExpression joint(
                (avant.isEmpty() ? QStringLiteral("\\w") : QStringLiteral("(?<!\\w)") + motif_du_mot(avant)) + QStringLiteral("[-\u2010\u2011]")
                    + motif_du_mot(mot_initial(t.mid(1))) + QStringLiteral("(?!\\w)"),
                QRegularExpression::UseUnicodePropertiesOption);
            if (joint.match(sans_cr).hasMatch())
                fautes << QStringLiteral("la ligne « %1 » commence par le trait d'union d'un mot").arg(t);
        }
        if (t.isEmpty() || !tiret(t.back()) || (t.size() > 1 && !t[t.size() - 2].isSpace()) || i + 1 >= lignes.size())
            continue;
        const QString suite = lignes[i + 1].trimmed();
        if (suite.isEmpty() || !lettre(suite.front()))
            continue;
        const QString mot = suite.front().isLetterOrNumber()
                                ? suite.section(QRegularExpression(QStringLiteral("\\W"),
                                                                   QRegularExpression::UseUnicodePropertiesOption),
                                                0, 0)
                                : QString();
        const QRegularExpression fin_de_paragraphe(QRegularExpression::escape(t.back()) + QStringLiteral("\\s*\\n\\s*")
                                                   + QRegularExpression::escape(mot));
        if (!fin_de_paragraphe.match(sans_cr).hasMatch())
            fautes << QStringLiteral("la ligne « %1 » finit par le tiret qui ouvre « %2 »").arg(t, suite);
    }
    return fautes;
}

} // namespace a_la_ligne

// Every exercise that lays out a text, on the screens of a school: 800 x 600,
// 1024 x 768 and 1280 x 1024, each exercise window maximised and borderless
// over the screen. With a French text of long words, runs of short ones and
// a run of letters without blanks, every word drawn or shown lies within the
// text area the pupil sees: within the window's visible part, and within its
// white box or label where it has one; no word is broken across two lines
// unless it is longer than a line. The exercises that lay out a text word by
// word also keep together what reads together: with texts full of elisions
// (l'ordre, l’ordre), brackets and quotations, no line they draw ends with
// an apostrophe or an opening mark, and none starts with a closing mark or a
// punctuation mark. The exercises are played a little as a pupil plays them
// (the start, the answers, the corrections, the next sentences), and each
// state is looked at.
#include "dessins_essai.h"
#include "ecrans_essai.h"
#include "dialogues_factices.h"
#include "hasard_fixe.h"
#include "textes_a_la_ligne.h"

#include "core/demarrage.h"
#include "core/etat.h"
#include "core/fenetres.h"
#include "core/hasard.h"
#include "core/horloge.h"
#include "core/segmentation.h"
#include "core/textes_interface.h"
#include "exercises/cadre/cadre.h"
#include "exercises/cadre/decoupage.h"
#include "exercises/cadre/dessin.h"
#include "exercises/reading/glouton.h"
#include "exercises/reading/texte_melange.h"
#include "exercises/reading/wespaces.h"
#include "exercises/reading/wph_incompl.h"
#include "exercises/reading/wph_melangee.h"
#include "exercises/reading/wranger.h"
#include "exercises/reading/wvitesse.h"
#include "exercises/typing/fenetre_trous.h"
#include "exercises/typing/wrecons.h"
#include "platform/ecran.h"
#include "platform/typographie.h"
#include "teacher_dialogs/aide_exo.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

namespace {

// Ordinary prose, with runs of short words that reach the ends of lines
// ("jeu de la"), long words, and a run without blanks longer than a line.
const QString texte_essai = QStringLiteral(
    "Il y a eu de la joie et de la vie au bout du pré où on a vu un âne et sa mère, et il y a là un ou "
    "deux ânes. Les écoliers découvrirent une cabane extraordinairement bien cachée au fond du jeu de la "
    "forêt. Ilsrestèrentlàjusquaucoucherdusoleilsansprononcerunseulmotdetoutelasoiréeniduréveilnimême"
    "aprèslegoûterdumatin, dit la grand-mère en riant. Si tu y vas, il y a de la place et de la soupe pour "
    "toi et moi. Les enfants écoutaient attentivement les histoires incompréhensibles du vieux conteur.");
const QString debut_course = QStringLiteral("Ilsrestèrent");

// Texts whose many elisions, brackets and quotations bring, on each screen,
// a word after an apostrophe or an opening mark, or a closing mark after a
// word, to the line limit.
const QString texte_apostrophes = QStringLiteral(
    "Ce matin-là, l'institutrice explique l'exercice : il faut remettre des phrases dans l'ordre. "
    "D'abord, l'élève lit l'histoire de l'ogre et de l'enfant, puis il l'écrit sur l'ardoise "
    "blanche. Jusqu'à l'heure de l'appel, on n'entend que l'horloge. Lorsqu'il a fini, l'enfant "
    "s'approche de l'estrade et montre qu'il a bien compris l'essentiel. Puisqu'il reste du "
    "temps, la maîtresse sort l'album de l'automne : l'écureuil, l'hirondelle et l'ours s'y "
    "préparent à l'hiver. C'est l'heure de l'éducation physique ; j'attrape mon sac et l'on court "
    "jusqu'à l'entrée du gymnase.");
// The same elisions written with the typographic apostrophe, which is no
// letter of a word: "l", "’" and "ordre" are three tokens.
const QString texte_apostrophes_typographiques = QString(texte_apostrophes).replace(u'\'', QChar(0x2019));
const QString texte_crochets = QStringLiteral(
    "Au printemps, la chenille [larve du papillon] grignote les feuilles [ronces, pissenlits] "
    "pendant quelques semaines. Puis elle se suspend à une branche [tige, brindille] et fabrique "
    "sa chrysalide [enveloppe dure]. Dedans, elle se transforme [métamorphose complète]. Un "
    "matin, le papillon [machaon, paon-du-jour ou piéride] sort de son abri [fragile et léger], "
    "déplie ses ailes [encore froissées] et les fait sécher au soleil [lumière, chaleur]. Il file "
    "alors vers les fleurs [lavande, trèfle, bruyère] pour boire le nectar [liquide sucré]. Les "
    "enfants de la classe [cours élémentaire] observent ces merveilles (transformations "
    "étonnantes) dans un vivarium [cage vitrée] et dessinent chaque étape [chenille, chrysalide, "
    "papillon] dans leur cahier [sciences].");
const QString texte_guillemets = QStringLiteral(
    "« Bonjour, madame ! » dit Léa en entrant. « Bonjour, Léa », répond la maîtresse. « As-tu "
    "pensé à ton cahier de poésie ? » Léa fouille dans son cartable. « Oh non, je pense que je "
    "l'ai oublié sur la table de la cuisine ! » La maîtresse sourit : « Ce n'est pas grave, tu me "
    "le montreras demain. » Tom lève la main : « Moi, je suis prêt ! » « Très bien, Tom », dit la "
    "maîtresse. « Alors récite-nous le premier poème. » Tom se lève, tout content, et commence : "
    "« Il pleut sur la ville et sur les toits. » « Bravo ! » crient les élèves. « Encore ! » "
    "« Une autre ! » La maîtresse rit : « Demain, Léa, demain. » « Promis ? » « Promis ! »");

// Dialogues as a class reads them: paragraphs that begin with « or a dash,
// elisions with the typographic apostrophe, and words right before a comma
// or a full stop, where a wrong word or a box stands.
const QString texte_dialogue = a_la_ligne::dialogue_meunier();
// A dialogue as a class reads it, as long as a text may be (1 695 of the
// 1 700 bytes): thirty short paragraphs that begin with «, — or –, each
// paragraph's first line a word shorter for its mark. On every screen it
// fits above the strip once its size is stepped down.
const QString texte_dialogue_long = QStringLiteral(
    "Le loup, l’agneau et la sœur de Zoé\r\n"
    "« Que fais-tu là, petit ? » demande le loup d’une voix forte.\r\n"
    "— Je bois à la rivière, Sire, répond l’agneau en tremblant.\r\n"
    "« Tu troubles mon breuvage, et tu le sais bien ! »\r\n"
    "— Sire, je bois vingt pas plus bas que vous, dans le courant.\r\n"
    "– Vraiment ? Et l’an dernier, tu as médit de moi, petit.\r\n"
    "« Comment l’aurais-je fait ? Je n’étais pas encore né. »\r\n"
    "— Alors c’est ton frère, ou ta sœur, ou ta cousine.\r\n"
    "– Je n’ai ni frère ni sœur, dit l’agneau, ni cousine.\r\n"
    "« C’est donc quelqu’un des tiens ! Tu vas me le payer. »\r\n"
    "— Vous ne m’écoutez pas, Sire, et ce n’est pas juste.\r\n"
    "« Tais-toi ! J’ai faim, j’ai soif et je n’aime pas attendre. »\r\n"
    "– Zoé arrive alors avec son panier de pain et de fruits.\r\n"
    "« Bonjour, monsieur le loup ! » crie-t-elle en souriant.\r\n"
    "— Bonjour, Zoé. Que portes-tu là, dans ton joli panier ?\r\n"
    "« Du pain, du miel et un œuf frais pour ma sœur, Anne. »\r\n"
    "– Le loup regarde le panier avec envie, puis l’agneau.\r\n"
    "« Donne-moi ton œuf, et je laisse partir l’agneau. »\r\n"
    "— Non ! dit Zoé. Mon œuf est pour d’Anne, qui est malade.\r\n"
    "« Qui est d’Anne ? » demande le loup, étonné.\r\n"
    "— C’est ma sœur, elle a mal au cœur depuis hier soir.\r\n"
    "– Le loup se gratte l’oreille et réfléchit un long moment.\r\n"
    "« Bon, garde ton œuf. Et toi, l’agneau, que fais-tu ? »\r\n"
    "— Moi, je rentre à la bergerie, Sire, si vous le permettez.\r\n"
    "« Va ! Et ne reviens pas boire ici, sinon gare à toi. »\r\n"
    "– L’agneau court, court, sans jamais se retourner.\r\n"
    "— Merci, Zoé ! crie-t-il de loin, merci pour tout !\r\n"
    "« De rien ! » répond la fillette en riant très fort.\r\n"
    "— Tiens, le loup, mange ce pain : c’est bon aussi, tu sais.\r\n"
    "Et le loup, tout seul, mange son pain au bord de la rivière.");
// A dialogue of words joined by their hyphens, in quotation marks: "dis-je",
// "dit-il", "aura-t-il", "sers-toi", "dis-le-moi" come to the line limit
// on every screen.
const QString texte_traits_d_union = QStringLiteral(
    "« Bonjour, mon ami, te dis-je. Que fais-tu là, dis-le-moi ? »\r\n"
    "« Je mange, dit-il. Veux-tu du pain ? Sers-toi, sers-toi encore. »\r\n"
    "« Aura-t-il assez à manger ce soir ? » demanda-t-elle à sa sœur.\r\n"
    "« Peut-être, répondit-elle, mais viendra-t-il seulement ? Crois-tu qu’il "
    "viendra ? Dis-moi, te souviens-tu de lui ? Lui parlera-t-on ? » "
    "« Dépêche-toi, dit-il, et donne-le-moi, veux-tu ? Va-t’en vite, cours-y ! » "
    "Alors, pensa-t-il, arrivera-t-on avant la nuit, ou faudra-t-il dormir là-bas, "
    "au-dessus du moulin, chez grand-mère ? « Rentrons-nous ? » demanda-t-il.\r\n"
    "« Vas-y, dit-elle, cherche-le, trouve-le, rapporte-le-moi. » Puis-je entrer ? "
    "Est-ce vrai ? Sera-t-il là ? Chante-t-elle encore ? Dors-tu, petit frère ? "
    "Lève-toi, habille-toi, coiffe-toi, dépêche-toi donc ! Rendez-vous demain, "
    "dirent-ils.");
// A dialogue whose replies open with a dash inside their paragraph (" - ",
// " — ", " – "), among words joined by their hyphens, and a row of spaced
// hyphens to write a name on: each dash at the line limit on every screen.
const QString texte_repliques = QStringLiteral(
    "Le renard et le corbeau\r\n"
    "Le renard lève la tête. Que fais-tu là-haut ? - Je mange mon fromage. - Il a l'air bon, "
    "dis-moi. - Il est très bon, dit-il. - Aura-t-il encore du goût demain ? - Oui, sûrement. "
    "- Montre-le-moi, veux-tu ? - Non, je le garde pour moi, répond le corbeau. - Tant pis, "
    "dit le renard. Chante-t-il bien, ton cousin ? - Très bien ! — Et toi, chantes-tu ? — Un "
    "peu, dit-il. — Alors chante, je t'en prie ! — D'accord, écoute-moi. – Quelle belle voix, "
    "ami ! – Merci, renard. – Encore, encore ! – Le fromage tombe alors au pied de l'arbre. "
    "- Ah ! crie le corbeau. - Trop tard, dit le renard, il est à moi. - Rends-le-moi ! - Non, "
    "et retiens la leçon : tout flatteur vit aux dépens de celui qui l'écoute.\r\n"
    "Nom : - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -\r\n"
    "Classe : - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -");
// A dialogue of forty-one paragraphs in as many bytes (1 687): too many
// lines for any screen at a size a pupil still reads; the text scrolls.
const QString texte_dialogue_defilant = QStringLiteral(
    "Le loup, l’agneau et la sœur de Zoé\r\n"
    "« Que fais-tu là, petit ? » demande le loup.\r\n"
    "— Je bois à la rivière, répond l’agneau.\r\n"
    "« Tu troubles mon breuvage ! »\r\n"
    "— Sire, je bois vingt pas plus bas que vous.\r\n"
    "– Vraiment ? Et l’an dernier, tu as médit de moi.\r\n"
    "« Comment l’aurais-je fait ? Je n’étais pas né. »\r\n"
    "— Alors c’est ton frère, ou ta sœur.\r\n"
    "– Je n’ai ni frère ni sœur, dit l’agneau.\r\n"
    "« C’est donc quelqu’un des tiens ! »\r\n"
    "— Vous ne m’écoutez pas, Sire.\r\n"
    "« Tais-toi ! J’ai faim et j’ai soif. »\r\n"
    "– Zoé arrive avec son panier de pain.\r\n"
    "« Bonjour, monsieur le loup ! » crie-t-elle.\r\n"
    "— Bonjour, Zoé. Que portes-tu là ?\r\n"
    "« Du pain, du miel et un œuf pour ma sœur. »\r\n"
    "– Le loup regarde le panier avec envie.\r\n"
    "« Donne-moi ton œuf, et je laisse l’agneau. »\r\n"
    "— Non ! dit Zoé. Mon œuf est pour d’Anne.\r\n"
    "« Qui est d’Anne ? » demande le loup.\r\n"
    "— C’est ma sœur, elle a mal au cœur.\r\n"
    "– Le loup se gratte l’oreille.\r\n"
    "« Bon, garde ton œuf. Et toi, l’agneau ? »\r\n"
    "— Moi, je rentre à la bergerie, Sire.\r\n"
    "« Va ! Et ne reviens pas boire ici. »\r\n"
    "– L’agneau court, court, sans se retourner.\r\n"
    "— Merci, Zoé ! crie-t-il de loin.\r\n"
    "« De rien ! » répond la fillette en riant.\r\n"
    "— Et toi, le loup, as-tu encore faim ?\r\n"
    "« Un peu, avoue le loup. Mais j’ai honte. »\r\n"
    "– Zoé lui tend un morceau de pain.\r\n"
    "« Tiens, mange. Le pain, c’est bon aussi. »\r\n"
    "— Le loup mange et dit : « Merci, Zoé. »\r\n"
    "« Reviendras-tu demain ? » demande-t-il.\r\n"
    "— Oui, avec ma sœur, si elle va mieux.\r\n"
    "– Le soir tombe sur la rivière.\r\n"
    "« Bonne nuit, le loup ! » dit l’agneau.\r\n"
    "— Bonne nuit, l’agneau, et merci à ta sœur.\r\n"
    "– Dans le bois, la chouette ouvre un œil.\r\n"
    "« Hou ! » fait-elle, et tout le monde dort.\r\n"
    "Et le loup, tout seul, boit à la rivière.");
// A rhyme of seventeen verses of four short lines, a blank line between
// two verses: at the smallest size a pupil reads, more than twice as high as
// the text area of every screen.
QString comptine()
{
    const char *const betes[][2] = {
        {"Le chat", "Miaou"},      {"Le chien", "Ouaf"},        {"Le coq", "Cocorico"},   {"La vache", "Meuh"},
        {"Le mouton", "Bêê"},      {"La poule", "Cot cot"},     {"Le canard", "Coin coin"}, {"Le cochon", "Groin"},
        {"L’âne", "Hi-han"},       {"La chèvre", "Mêê"},        {"Le hibou", "Hou hou"},  {"La souris", "Couic"},
        {"Le corbeau", "Croa"},    {"La grenouille", "Coâ"},    {"Le dindon", "Glou glou"}, {"Le pigeon", "Rou rou"},
        {"La sœur de Zoé", "Debout"},
    };
    QStringList couplets;
    for (const auto &b : betes)
        couplets << QStringLiteral("%1 de la ferme\r\nSe lève tôt :\r\n« %2 ! » Et voilà\r\nQue tout le monde s’éveille.")
                        .arg(QString::fromUtf8(b[0]), QString::fromUtf8(b[1]));
    return couplets.join(QStringLiteral("\r\n\r\n"));
}

// Paragraphs that begin with a straight quote, a bracket or a parenthesis,
// and straight quotes inside the lines, opening and closing.
const QString texte_marques_en_tete = QStringLiteral(
    "\"Bonjour\", dit le loup au petit lapin.\n"
    "(Il ment, bien sûr, car il a faim.)\n"
    "[Le lapin ne répond pas.]\n"
    "Le loup dit encore : \"Viens donc jouer avec moi\" et il sourit. Le lapin pense : \"Non, "
    "merci\" puis il rentre dans son terrier. Sa mère lui dit : \"Bravo, mon grand\" et elle "
    "ferme la porte. Le loup crie : \"Ouvre !\" mais personne ne l\'écoute. Alors il dit : "
    "\"Tant pis\" et il s\'en va dans la forêt (« très loin », dit la chouette, « (bien) loin »).");
// Words before commas and full stops: every word of the list, wrong or in a
// box, has its mark right after it.
const QString texte_virgules = QStringLiteral(
    "Pommes, poires, prunes, cerises, fraises, framboises, groseilles, myrtilles. Lundi, mardi, "
    "mercredi, jeudi, vendredi, samedi, dimanche. Rouge, orange, jaune, vert, bleu, indigo, violet. "
    "Chats, chiens, lapins, poules, canards, moutons, vaches, chevaux. Riz, pain, lait, miel, "
    "sucre, sel, farine, beurre.");
// What no line can hold together: a run of elisions, and a row of opening
// marks with blanks and without.
const QString texte_trop_longs = QStringLiteral("Le perroquet répète : ") + QStringLiteral("l'").repeated(60)
    + QStringLiteral("ami. Puis il crie : ") + QStringLiteral("« ").repeated(60) + QStringLiteral("Bonjour ! Et encore : ")
    + QString(60, QChar(0x00AB)) + QStringLiteral("Bonsoir ! Les enfants de la classe rient de bon cœur avec lui.");

// Sentences of long words, which end the lines of the correction of the
// sentence without spaces at the box's edge.
const QString texte_mots_longs = QStringLiteral(
    "Les hippopotames extraordinaires barbotaient tranquillement dans d'interminables marécages "
    "particulièrement boueux. Les photographies impressionnantes montraient également "
    "d'innombrables crocodiles parfaitement immobiles. Les explorateurs infatigables traversaient "
    "prudemment d'immenses forêts marécageuses pratiquement inconnues. Les scientifiques "
    "enthousiastes découvraient régulièrement d'étonnantes espèces complètement inconnues.");

// A sentence of 55 words: its correction in the sentence without spaces,
// the pupil's words above the sentence's own, is too long for its box at
// the design size on every screen.
const QString texte_phrase_longue = QStringLiteral(
    "Pendant les vacances estivales, nos courageux explorateurs infatigables traversèrent "
    "successivement d'immenses forêts tropicales, d'interminables marécages boueux, plusieurs "
    "montagnes escarpées et quelques déserts brûlants, photographiant soigneusement chaque animal "
    "extraordinaire rencontré, notamment des hippopotames gigantesques, des crocodiles menaçants, "
    "des perroquets multicolores et des papillons magnifiques, puis rentrèrent tranquillement "
    "chez eux, fatigués mais émerveillés par leurs découvertes étonnantes.");

// A dialogue of `repliques` replies as a class reads them, each reply a
// paragraph that opens with `tiret` and a blank, every third one with a
// second reply inside it: « », l’, "aura-t-il". Short replies make a text
// written at the size of a short text; longer ones (`longues`), one written
// at the size of a long text.
QString dialogue_court(int repliques, const QString &tiret, bool longues = false)
{
    static const QStringList courtes{
        QStringLiteral("Bonjour, l’ami !"),    QStringLiteral("« Qui est là ? »"),   QStringLiteral("C’est moi, Zoé."),
        QStringLiteral("Aura-t-il faim ?"),    QStringLiteral("Oui, un peu."),       QStringLiteral("Viens vite !"),
        QStringLiteral("J’arrive, dit-elle."), QStringLiteral("« Entre donc. »"),   QStringLiteral("Merci bien."),
        QStringLiteral("As-tu froid ?"),       QStringLiteral("Non, ça va."),        QStringLiteral("Tant mieux !")};
    static const QStringList longs{QStringLiteral("Bonjour, l’ami, comment vas-tu ce matin ?"),
                                   QStringLiteral("« Qui est là, derrière la porte ? »"),
                                   QStringLiteral("C’est moi, Zoé, la fille du meunier."),
                                   QStringLiteral("Aura-t-il faim ce soir, ton gros ogre ?"),
                                   QStringLiteral("Oui, un peu, mais il dort encore."),
                                   QStringLiteral("Viens vite, il pleut sur le moulin !"),
                                   QStringLiteral("J’arrive tout de suite, dit-elle."),
                                   QStringLiteral("« Entre donc, et ferme bien la porte. »"),
                                   QStringLiteral("Merci bien, tu es très gentil."),
                                   QStringLiteral("As-tu froid, avec cette grande pluie ?"),
                                   QStringLiteral("Non, ça va, j’ai mon gros manteau."),
                                   QStringLiteral("Tant mieux, alors mange ce bon pain !")};
    const QStringList &phrases = longues ? longs : courtes;
    QStringList lignes{QStringLiteral("Zoé et l’ogre")};
    for (int k = 0; k < repliques; ++k) {
        QString ligne = tiret + u' ' + phrases[k % phrases.size()];
        if (k % 3 == 2)
            ligne += u' ' + tiret + QStringLiteral(" Oui.");
        lignes << ligne;
    }
    return lignes.join(QStringLiteral("\r\n"));
}

// What a text box shows of its text, read from its document's layout: the
// height of each of its lines, how many lines stand whole in its viewport
// scrolled to the top, and its scroll bar.
struct LignesDeBoite {
    QList<double> hauteurs;
    int montrees = 0;
    bool barre = false;
    int maximum = 0;
};
LignesDeBoite lignes_de_boite(const QPlainTextEdit *boite)
{
    LignesDeBoite m;
    const QTextDocument *d = boite->document();
    double y = d->documentMargin();
    for (QTextBlock b = d->begin(); b.isValid(); b = b.next()) {
        const QTextLayout *l = b.layout();
        for (int i = 0; l && i < l->lineCount(); ++i) {
            const QTextLine ligne = l->lineAt(i);
            m.hauteurs << ligne.height();
            m.montrees += y + ligne.y() + ligne.height() <= boite->viewport()->height();
        }
        y += d->documentLayout()->blockBoundingRect(b).height();
    }
    m.barre = boite->verticalScrollBar()->isVisible();
    m.maximum = boite->verticalScrollBar()->maximum();
    return m;
}

// Draws a given first value, then a long reproducible sequence.
struct HasardPuisSuite {
    double premier;
    bool donne = false;
    uint32_t graine = 11;
    explicit HasardPuisSuite(double p) : premier(p)
    {
        core::remplacer_hasard([this] {
            if (!donne) {
                donne = true;
                return premier;
            }
            graine = graine * 1664525u + 1013904223u;
            return double(graine >> 8) / double(1u << 24);
        });
    }
    ~HasardPuisSuite() { core::remplacer_hasard(nullptr); }
};

// What one look at a window found.
struct Constat {
    QStringList fautes;
    int mots = 0;         // words looked at
    int plus_longue = 0;  // characters of the longest run without blanks looked at
    int paires = 0;       // lines that start with the pair the text is about
};

void verifier(Constat &c, const QRectF &mot, const QRectF &zone, const QString &quoi)
{
    // Half a pixel for the rounding of places to whole pixels.
    if (!zone.adjusted(-0.5, -0.5, 0.5, 0.5).contains(mot))
        c.fautes << QStringLiteral("%1 : (%2, %3) %4 x %5 hors de (%6, %7) %8 x %9")
                        .arg(quoi)
                        .arg(mot.x()).arg(mot.y()).arg(mot.width()).arg(mot.height())
                        .arg(zone.x()).arg(zone.y()).arg(zone.width()).arg(zone.height());
}

// The words of a text looked at.
void noter_courses(Constat &c, const QString &texte)
{
    for (const QString &course : texte.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        ++c.mots;
        c.plus_longue = qMax(c.plus_longue, int(course.size()));
    }
}

// The runs without blanks of a text: (start, length).
QList<QPair<int, int>> courses(const QString &t)
{
    QList<QPair<int, int>> m;
    int i = 0;
    while (i < t.size()) {
        while (i < t.size() && t[i].isSpace())
            ++i;
        const int d = i;
        while (i < t.size() && !t[i].isSpace())
            ++i;
        if (i > d)
            m << qMakePair(d, i - d);
    }
    return m;
}

// Where a label draws its text: a label that wraps and breaks runs says
// where; a plain one draws each line whole, within its margins, a framed one
// half an "x" further in on its aligned side.
QRectF rectangle_texte(const QLabel *l)
{
    if (auto *e = dynamic_cast<const plateforme::EtiquetteCoupee *>(l))
        return e->rectangle_texte();
    QRect zone = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    if (l->frameWidth() > 0 && l->indent() < 0) {
        const int retrait = l->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - l->margin();
        if (l->alignment() & Qt::AlignLeft)
            zone.setLeft(zone.left() + retrait);
        if (l->alignment() & Qt::AlignRight)
            zone.setRight(zone.right() - retrait);
    }
    if (l->wordWrap())
        return l->fontMetrics().boundingRect(zone, int(l->alignment()) | Qt::TextWordWrap, l->text());
    const QFontMetricsF fm(l->font(), l);
    double large = 0;
    for (const QString &ligne : l->text().split(u'\n'))
        large = qMax(large, fm.horizontalAdvance(ligne));
    QRectF r = l->fontMetrics().boundingRect(zone, int(l->alignment()), l->text());
    double gauche = zone.left();
    if (l->alignment() & Qt::AlignRight)
        gauche = zone.left() + zone.width() - large;
    else if (l->alignment() & Qt::AlignHCenter)
        gauche = zone.left() + (zone.width() - large) / 2;
    r.setLeft(gauche);
    r.setWidth(large);
    return r;
}

// A wrapped label breaks a word only when the word is longer than a line.
void verifier_coupures(Constat &c, const plateforme::EtiquetteCoupee *e, const QString &quoi)
{
    const QStringList lignes = e->lignes();
    const QFontMetricsF fm(e->font(), e);
    const double ligne = e->contentsRect().width() - 2 * e->margin() - fm.horizontalAdvance(QLatin1Char('x'));
    for (int i = 1; i < lignes.size(); ++i) {
        const QString avant = lignes[i - 1], apres = lignes[i];
        if (avant.isEmpty() || apres.isEmpty() || avant.back().isSpace() || apres.front().isSpace())
            continue;
        const QString mot = avant.section(QLatin1Char(' '), -1) + apres.section(QLatin1Char(' '), 0, 0);
        if (fm.horizontalAdvance(mot) <= ligne)
            c.fautes << QStringLiteral("%1 : « %2 » coupé sans être plus long qu'une ligne").arg(quoi, mot);
    }
}

// What a surface shows on one of its lines: its drawn pieces and the boxes
// or labels over it, left to right. An empty box shows as a box.
struct Trace {
    QString texte;
    QRectF place;
    const QLabel *etiquette = nullptr; // the label that shows it, if any
};
QList<QList<Trace>> lignes_affichees(const cadre::SurfaceTexte *s)
{
    const QFontMetricsF fm(s->police, s);
    QList<Trace> traces;
    for (const auto &m : s->morceaux)
        traces << Trace{m.texte, QRectF(m.position, QSizeF(fm.horizontalAdvance(m.texte), fm.height()))};
    for (const QLabel *l : s->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        if (l->isVisibleTo(s))
            traces << Trace{l->text().isEmpty() ? QStringLiteral("\u25A1") : l->text(), QRectF(l->geometry()), l};
    std::sort(traces.begin(), traces.end(), [](const Trace &a, const Trace &b) {
        return a.place.center().y() < b.place.center().y();
    });
    // One line: what stands within half a line of its first trace's middle.
    QList<QList<Trace>> lignes;
    for (const Trace &t : traces) {
        if (lignes.isEmpty() || t.place.center().y() - lignes.last().first().place.center().y() > fm.height() / 2)
            lignes.append(QList<Trace>());
        lignes.last() << t;
    }
    for (auto &l : lignes)
        std::sort(l.begin(), l.end(), [](const Trace &a, const Trace &b) { return a.place.left() < b.place.left(); });
    return lignes;
}

QString texte_de_ligne(const QList<Trace> &ligne)
{
    QString t;
    for (const Trace &x : ligne)
        t += x.texte;
    return t;
}

// A surface breaks a word at its right edge only when the word is longer
// than a line: a line that ends in a letter just short of the edge, and
// the next line that goes on with letters, hold one word broken in two.
void verifier_coupures_surface(Constat &c, const cadre::SurfaceTexte *s, const QString &quoi)
{
    const QFontMetricsF fm(s->police, s);
    const QList<QList<Trace>> lignes = lignes_affichees(s);
    for (int i = 1; i < lignes.size(); ++i) {
        const QString avant = texte_de_ligne(lignes[i - 1]), apres = texte_de_ligne(lignes[i]);
        if (avant.isEmpty() || apres.isEmpty() || !avant.back().isLetterOrNumber() || !apres.front().isLetterOrNumber())
            continue;
        if (lignes[i - 1].last().place.right() + fm.horizontalAdvance(apres.front()) <= s->width())
            continue; // the line ended before the edge, as a paragraph does
        const QString mot = avant.section(QLatin1Char(' '), -1) + apres.section(QLatin1Char(' '), 0, 0);
        if (fm.horizontalAdvance(QLatin1Char(' ') + mot) <= s->width())
            c.fautes << QStringLiteral("%1 : « %2 » coupé sans être plus long qu'une ligne").arg(quoi, mot);
    }
}

// Nothing is drawn over anything: on every line, each piece of text, box or
// label starts where the one on its left has ended, or after it (half a
// pixel for the rounding of places to whole pixels).
void verifier_chevauchements(Constat &c, const cadre::SurfaceTexte *s, const QString &quoi)
{
    for (const QList<Trace> &ligne : lignes_affichees(s))
        for (int i = 1; i < ligne.size(); ++i) {
            const Trace &a = ligne[i - 1], &b = ligne[i];
            if (b.place.left() < a.place.right() - 0.5)
                c.fautes << QStringLiteral("%1 : « %2 » commence en %3, sur « %4 » qui finit en %5 (ligne « %6 »)")
                                .arg(quoi, b.texte)
                                .arg(b.place.left())
                                .arg(a.texte)
                                .arg(a.place.right())
                                .arg(texte_de_ligne(ligne));
        }
}

// Every line starts at the text's margin: those that begin with drawn text
// at one and the same place, whether a line feed or the line limit began
// them (a box or a label stands a point further in). A word on a label of
// the text with errors is a word of the text: the label, whether it shows
// the wrong form or the word, ends within the line limit (480 points times
// the factor), as every word of three letters or more does, give or take
// `jeu` pixels.
void verifier_marges(Constat &c, const cadre::SurfaceTexte *s, const QString &quoi, double jeu = 1)
{
    const QList<QList<Trace>> lignes = lignes_affichees(s);
    std::optional<double> marge;
    const QFontMetricsF fm(s->police, s);
    for (const QList<Trace> &ligne : lignes) {
        const Trace &premier = ligne.first();
        bool dessine = false;
        for (const auto &m : s->morceaux)
            dessine = dessine || (m.position == premier.place.topLeft() && m.texte == premier.texte);
        if (!dessine)
            continue;
        if (!marge)
            marge = premier.place.left();
        else if (qAbs(premier.place.left() - *marge) > 0.5)
            c.fautes << QStringLiteral("%1 : la ligne « %2 » commence en %3, la marge est en %4")
                            .arg(quoi, texte_de_ligne(ligne))
                            .arg(premier.place.left())
                            .arg(*marge);
    }
    const double pt = s->logicalDpiY() / 72.0;
    const double limite = 480 * core::etat().facteur_echelle * pt;
    for (const QLabel *l : s->findChildren<cadre::ImageCliquable *>(Qt::FindDirectChildrenOnly))
        if (l->isVisibleTo(s) && l->x() + fm.horizontalAdvance(l->text()) > limite + jeu)
            c.fautes << QStringLiteral("%1 : « %2 » finit en %3, après la limite des lignes en %4")
                            .arg(quoi, l->text())
                            .arg(l->x() + fm.horizontalAdvance(l->text()))
                            .arg(limite);
}

// What reads together stays together: no line ends with an apostrophe or an
// opening mark, no line starts with a closing mark or a punctuation mark. A
// straight quote opens after a blank before a word, and closes right after
// a word.
// Counts in `paires` the lines after the first that start with `paire`.
void verifier_paires(Constat &c, const cadre::SurfaceTexte *s, const QString &quoi, const QRegularExpression &paire)
{
    const QString fin_interdite = QStringLiteral("'\u2019\u00AB([\u201C\u2018");
    const QString debut_interdit = QStringLiteral("\u00BB)].,;:!?\u201D");
    const QRegularExpression droit_ouvrant(QStringLiteral("(^|\\s)\"$"));
    const QRegularExpression droit_fermant(QStringLiteral("^\"(\\W|$)"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    const QList<QList<Trace>> lignes = lignes_affichees(s);
    for (int i = 0; i < lignes.size(); ++i) {
        const QString t = texte_de_ligne(lignes[i]).trimmed();
        if (t.isEmpty())
            continue;
        if (fin_interdite.contains(t.back()))
            c.fautes << QStringLiteral("%1 : la ligne « %2 » finit par « %3 »").arg(quoi, t, t.back());
        if (debut_interdit.contains(t.front()))
            c.fautes << QStringLiteral("%1 : la ligne « %2 » commence par « %3 »").arg(quoi, t, t.front());
        if (droit_ouvrant.match(t).hasMatch())
            c.fautes << QStringLiteral("%1 : la ligne « %2 » finit par un guillemet ouvrant").arg(quoi, t);
        if (droit_fermant.match(t).hasMatch())
            c.fautes << QStringLiteral("%1 : la ligne « %2 » commence par un guillemet fermant").arg(quoi, t);
        c.paires += i > 0 && !paire.pattern().isEmpty() && paire.match(t).hasMatch();
    }
    // No line starts with the hyphen of a joined word; a dash after a blank
    // starts the next line with the words it opens. A wrong word of the text
    // with errors is read as the word of the text it stands for, which tells
    // where its paragraph begins.
    auto *glouton = qobject_cast<lecture::glouton *>(s->window());
    QStringList textes;
    for (const QList<Trace> &l : lignes) {
        QString t;
        for (const Trace &x : l) {
            int k = -1;
            for (int j = 0; glouton && j < glouton->Etiquette1.size(); ++j)
                if (glouton->Etiquette1[j] == x.etiquette)
                    k = j;
            const QString mot = k >= 0 ? glouton->regles().etiquette(k) : QString();
            t += mot.isEmpty() ? x.texte : mot;
        }
        textes << t;
    }
    for (const QString &f : a_la_ligne::fautes_de_tirets(textes, core::etat().texte_courant))
        c.fautes << quoi + QStringLiteral(" : ") + f;
}

// Every word of the window's text area where the window shows it, against
// its area: the words drawn on a surface within the surface, the words of a
// text box within its viewport (across: the box scrolls down), each label
// within its container and its text within the label. On the surfaces of
// the exercises that lay out a text word by word (`mot_a_mot`), what reads
// together on one line.
void regarder(Constat &c, QWidget *w, const QSize &ecran, const QString &etape,
              const QList<QWidget *> &hors_zone, bool mot_a_mot, const QRegularExpression &paire)
{
    const QRectF visible = QRectF(QRect(QPoint(0, 0), ecran)) & QRectF(w->rect());
    auto place = [w](const QWidget *x) { return QRectF(QPointF(x->mapTo(w, QPoint(0, 0))), QSizeF(x->size())); };
    // Where what a widget holds can be seen: within the window's visible
    // part; a surface within the area that shows it, all its height when the
    // area scrolls, a part at a time, across within the area's width.
    auto zone_de = [&](const QWidget *x) {
        const QWidget *vue = x->parentWidget();
        if (auto *a = dynamic_cast<const cadre::ZoneTexte *>(vue ? vue->parentWidget() : nullptr)) {
            const QRectF v = visible & place(vue);
            return a->defile() ? QRectF(v.left(), place(x).top(), v.width(), place(x).height()) : v;
        }
        return visible & place(x);
    };
    // The area of a text and its scroll bar end above the strip.
    auto *fenetre = qobject_cast<cadre::FenetreExercice *>(w);
    for (auto *a : w->findChildren<QScrollArea *>())
        if (dynamic_cast<cadre::ZoneTexte *>(a) && fenetre && a->isVisibleTo(w)
            && place(a).bottom() > place(fenetre->Picture1).top())
            c.fautes << QStringLiteral("%1 : la zone du texte %2 descend sous la bande en %3")
                            .arg(etape)
                            .arg(place(a).bottom())
                            .arg(place(fenetre->Picture1).top());
    for (QWidget *x : w->findChildren<QWidget *>()) {
        if (!x->isVisibleTo(w) || qobject_cast<QMenuBar *>(x))
            continue;
        bool dehors = false;
        for (const QWidget *h : hors_zone)
            dehors = dehors || h == x || h->isAncestorOf(x);
        if (dehors)
            continue;
        if (auto *s = dynamic_cast<cadre::SurfaceTexte *>(x)) {
            const QFontMetricsF fm(s->police, s);
            const QRectF zone = zone_de(s);
            for (const auto &m : s->morceaux)
                for (auto [d, n] : courses(m.texte)) {
                    const QString mot = m.texte.mid(d, n);
                    const QRectF r(place(s).topLeft() + m.position
                                       + QPointF(fm.horizontalAdvance(m.texte.left(d)), 0),
                                   QSizeF(fm.horizontalAdvance(mot), fm.height()));
                    verifier(c, r, zone, etape + QStringLiteral(", dessiné « ") + mot + QStringLiteral(" »"));
                    noter_courses(c, mot);
                }
            verifier_coupures_surface(c, s, etape);
            verifier_chevauchements(c, s, etape);
            if (mot_a_mot) {
                verifier_paires(c, s, etape, paire);
                verifier_marges(c, s, etape);
            }
        } else if (auto *t = qobject_cast<QPlainTextEdit *>(x)) {
            const QRectF vue = visible & place(t->viewport());
            const QRectF zone(vue.left(), -1e6, vue.width(), 2e6);
            for (QTextBlock b = t->document()->begin(); b.isValid(); b = b.next()) {
                const QTextLayout *lay = b.layout();
                if (!lay || lay->lineCount() == 0)
                    continue;
                // Where the block stands in the viewport: the place of its
                // first character.
                QTextCursor debut(t->document());
                debut.setPosition(b.position());
                const QPointF origine = place(t->viewport()).topLeft() + QPointF(t->cursorRect(debut).topLeft())
                                        - QPointF(lay->lineAt(0).cursorToX(0), lay->lineAt(0).y());
                const QString texte = b.text();
                for (auto [d, n] : courses(texte)) {
                    // Each piece of the word on its own line.
                    for (int li = 0; li < lay->lineCount(); ++li) {
                        const QTextLine ligne = lay->lineAt(li);
                        const int a = qMax(d, ligne.textStart());
                        const int z = qMin(d + n, ligne.textStart() + ligne.textLength());
                        if (a >= z)
                            continue;
                        const double xa = ligne.cursorToX(a), xz = ligne.cursorToX(z);
                        const QRectF r(origine + QPointF(xa, ligne.y()), QSizeF(xz - xa, ligne.height()));
                        verifier(c, r, zone,
                                 etape + QStringLiteral(", zone de texte « ") + texte.mid(a, z - a)
                                     + QStringLiteral(" »"));
                    }
                    noter_courses(c, texte.mid(d, n));
                }
            }
        } else if (auto *l = qobject_cast<QLabel *>(x)) {
            if (l->text().isEmpty())
                continue;
            const QString quoi = etape + QStringLiteral(", étiquette « ") + l->text() + QStringLiteral(" »");
            verifier(c, place(l), dynamic_cast<cadre::SurfaceTexte *>(l->parentWidget()) ? zone_de(l->parentWidget())
                                                                                 : visible & place(l->parentWidget()),
                     quoi);
            // Across, to the pixel; down, within the line's leading.
            verifier(c, rectangle_texte(l), QRectF(l->contentsRect()).adjusted(0, -2, 0, 2),
                     quoi + QStringLiteral(" (son texte)"));
            if (auto *e = dynamic_cast<const plateforme::EtiquetteCoupee *>(l))
                verifier_coupures(c, e, quoi);
            noter_courses(c, l->text());
        }
    }
}

// Sixty short paragraphs: longer than the box on every screen.
QString texte_long()
{
    QStringList paragraphes;
    for (int k = 1; k <= 60; ++k)
        paragraphes << QStringLiteral("Le petit chat gris dort sur le grand lit de la chambre bleue.");
    return paragraphes.join(QStringLiteral("\r\n"));
}

using essai::decrire;
using essai::ecrans;
using essai::place_dans;
using essai::poser_ecran;

// The program set for a screen and a text, the tutor off; the word help
// answers no word.
void poser_texte(const QSize &ecran, const QString &texte)
{
    poser_ecran(ecran);
    core::etat().texte_courant = core::preparer_texte(texte);
    core::etat().tuteur_coche = false;
    cadre::remplacer_proposer_mots([](const cadre::OffreMots &) { return QString(); });
}

// One row for each exercise of `exercices` on each screen.
void lignes_exercices_ecrans(std::initializer_list<const char *> exercices)
{
    QTest::addColumn<QString>("exercice");
    QTest::addColumn<QSize>("ecran");
    for (const char *ex : exercices)
        for (QSize s : ecrans())
            QTest::addRow("%s, %d x %d", ex, s.width(), s.height()) << QString::fromUtf8(ex) << s;
}

// The window of an exercise that lays the current text out word by word
// ("closure", "mots outils" or "texte à corriger"), maximised over the
// screen; the cloze and the function words started.
std::unique_ptr<cadre::FenetreExercice> ouvrir_texte(const QString &exercice, const QSize &ecran)
{
    std::unique_ptr<cadre::FenetreExercice> w;
    saisie::fenetre_trous *trous = nullptr;
    if (exercice == QStringLiteral("texte à corriger"))
        w.reset(new lecture::glouton);
    else if (exercice == QStringLiteral("closure"))
        w.reset(trous = new saisie::newclosure);
    else
        w.reset(trous = new saisie::newoutils);
    w->show();
    w->resize(ecran);
    if (!QTest::qWaitForWindowExposed(w.get()))
        return nullptr;
    if (trous)
        trous->cliquer_commencer();
    QCoreApplication::processEvents();
    return w;
}

// The window of an exercise that shows the text to be read in a text box
// ("closure", "mots outils", "reconstitution" or "lecture rapide"), built as
// its load builds it, and that box.
std::pair<std::unique_ptr<cadre::FenetreExercice>, QPlainTextEdit *> fenetre_a_texte(const QString &exercice)
{
    if (exercice == QStringLiteral("closure")) {
        auto *f = new saisie::newclosure;
        return {std::unique_ptr<cadre::FenetreExercice>(f), f->Texte1};
    }
    if (exercice == QStringLiteral("mots outils")) {
        auto *f = new saisie::newoutils;
        return {std::unique_ptr<cadre::FenetreExercice>(f), f->Texte1};
    }
    if (exercice == QStringLiteral("reconstitution")) {
        auto *f = new saisie::Wrecons;
        return {std::unique_ptr<cadre::FenetreExercice>(f), f->Texte};
    }
    auto *f = new lecture::Wvitesse;
    return {std::unique_ptr<cadre::FenetreExercice>(f), f->Texte1};
}

// Below the lowest piece of text, box or label of a surface, in pixels.
double bas_dessine(const cadre::SurfaceTexte *s)
{
    double bas = s->bas_du_texte();
    for (const QLabel *l : s->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        if (l->isVisibleTo(s))
            bas = qMax(bas, double(l->geometry().bottom() + 1));
    return bas;
}

// Every box or label over the text of the window's area, empty or not,
// lies within what the area shows, above the strip: all of the area's
// width, and down the whole surface when it scrolls.
void verifier_boites(Constat &c, cadre::FenetreExercice *w, const cadre::ZoneTexte *zone, const QString &etape)
{
    const cadre::SurfaceTexte *s = zone->surface();
    QRectF aire = QRectF(essai::place_dans(zone->viewport(), w)) & QRectF(w->rect())
                  & QRectF(0, 0, w->width(), essai::place_dans(w->Picture1, w).top());
    if (zone->defile()) {
        const QRect surface = essai::place_dans(s, w);
        aire = QRectF(aire.left(), surface.top(), aire.width(), surface.height());
    }
    for (const QLabel *l : s->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        if (l->isVisibleTo(s))
            verifier(c, QRectF(essai::place_dans(l, w)), aire,
                     etape + QStringLiteral(", case « ") + l->text() + QStringLiteral(" »"));
}

} // namespace

class TestTextesDansLEcran : public QObject
{
    Q_OBJECT

    // One text of a row of mots_dans_la_zone, played and looked at; counts
    // in `paires` the lines that start with the row's pair.
    void mots_dans_la_zone_du_texte(const QString &exercice, int course_choisie, const QSize &ecran,
                                    const QString &texte, const QString &paire, bool lier, int &paires)
    {
        poser_texte(ecran, texte);
        core::Etat &e = core::etat();
        DialoguesFactices d;

        // Where the cloze and the text with errors put their boxes: the first
        // of the first five words (0, 2, 4, 6, 8 for a draw of 0, 0.2 ...
        // 0.8), then every few tokens. The draw that puts the run in a box,
        // or keeps it out of them, as the row asks.
        const bool avec_course = texte.contains(debut_course);
        int course = -1;
        for (int i = 0; i < e.listemot.size(); ++i)
            if (e.listemot[i].startsWith(debut_course))
                course = i;
        QCOMPARE(course > 0, avec_course);
        const int pas = 2 * ((e.nombre_elements - 1) / 20);
        double tirage = 0.5;
        if (exercice == QStringLiteral("ordre alphabétique")) {
            // The first of the words to sort is drawn among the words of the
            // text but the first: the draw that picks the run.
            const QStringList mots = cadre::lister_mots(e.texte_courant, cadre::VarianteMots::ordre_alphabetique);
            int rang = -1;
            for (int k = 0; k < mots.size(); ++k)
                if (mots[k].startsWith(debut_course.toUpper()))
                    rang = k;
            QVERIFY(rang > 0);
            tirage = (rang - 1 + 0.5) / (mots.size() - 1);
        } else if (course_choisie >= 0) {
            tirage = -1;
            for (int k = 0; k < 5 && tirage < 0; ++k)
                if (((course - 2 * k) % pas == 0 && (course - 2 * k) / pas <= 9) == bool(course_choisie))
                    tirage = 0.2 * k + 0.01;
            QVERIFY(tirage >= 0);
        }
        HasardPuisSuite hasard(tirage);

        cadre::FenetreExercice *w = nullptr;
        // The exercise's window, built as its load builds it.
        auto ouvrir = [&w](auto *f) {
            w = f;
            return f;
        };
        std::function<void(int)> jouer;
        int etapes = 0;
        std::function<bool()> course_en_boite;
        if (exercice == QStringLiteral("closure") || exercice == QStringLiteral("mots outils")) {
            saisie::fenetre_trous *f = nullptr;
            if (exercice == QStringLiteral("closure"))
                f = ouvrir(new saisie::newclosure);
            else
                f = ouvrir(new saisie::newoutils);
            etapes = 2;
            jouer = [f](int etape) {
                if (etape == 0)
                    f->cliquer_commencer();
                else // every box answered wrong: each shows its word
                    for (int i = 0; i < 60 && f->Commande2->isVisible(); ++i)
                        f->juger();
            };
            course_en_boite = [f, course] { return f->regles().trous().contains(course); };
        } else if (exercice == QStringLiteral("reconstitution")) {
            auto *f = ouvrir(new saisie::Wrecons);
            etapes = 1;
            jouer = [f](int) { f->cliquer_commencer(); };
        } else if (exercice == QStringLiteral("lecture rapide")) {
            auto *f = ouvrir(new lecture::Wvitesse);
            etapes = 1;
            jouer = [f](int) { f->commencer(); };
        } else if (exercice == QStringLiteral("texte à corriger")) {
            auto *f = ouvrir(new lecture::glouton);
            etapes = 1;
            jouer = [f](int) { // every wrong word found: each shows the word of the text
                for (int k = 0; k < f->Etiquette1.size(); ++k)
                    f->cliquer_mot(k);
            };
            course_en_boite = [f, course] { return f->regles().choisis().contains(course); };
        } else if (exercice == QStringLiteral("phrase sans espaces")) {
            auto *f = ouvrir(new lecture::Wespaces);
            etapes = 12;
            // The correction of the sentence left run together, then the next
            // one; every other sentence first spaced as it is written, a
            // space key at each place, so that the pupil's words are the
            // sentence's.
            jouer = [f](int etape) {
                if (etape % 2 == 1) {
                    f->cliquer_suivante();
                    return;
                }
                if (etape % 4 == 2) {
                    QString cible = f->regles().phrase_courante().remove(u',');
                    while (cible.startsWith(u' '))
                        cible.remove(0, 1);
                    for (int i = 0; i < cible.size(); ++i)
                        if (const QString t = f->Texte1->toPlainText(); cible[i] == u' ' && (i >= t.size() || t[i] != u' ')) {
                            QTextCursor c = f->Texte1->textCursor();
                            c.setPosition(i);
                            f->Texte1->setTextCursor(c);
                            QTest::keyClick(f->Texte1, Qt::Key_Space);
                        }
                    QCOMPARE(f->Texte1->toPlainText(), cible);
                }
                f->corriger();
            };
        } else if (exercice == QStringLiteral("phrase mélangée")) {
            auto *f = ouvrir(new lecture::Wph_melangee);
            etapes = 12;
            // Every word dropped into its slot, then the next sentence.
            jouer = [f](int etape) {
                if (etape % 2 == 1) {
                    f->cliquer_suivante();
                    return;
                }
                lecture::PhraseMelangee &r = f->regles();
                for (int s = 0; s < r.nombre_jetons(); ++s)
                    for (int i = 0; i < r.nombre_jetons() && r.emplacement_vide_(s) && !r.preplace(s); ++i)
                        if (!f->Etiquette1[i]->isHidden() && r.etiquette(i).trimmed() == r.jetons().value(s))
                            f->deposer(f->Etiquette1[i], f->triee[s]);
            };
        } else if (exercice == QStringLiteral("phrase incomplète")) {
            auto *f = ouvrir(new lecture::Wph_incompl);
            etapes = 12;
            // The right word clicked, then the next question.
            jouer = [f](int etape) {
                if (etape % 2 == 1) {
                    f->cliquer_suivante();
                    return;
                }
                const lecture::PhraseIncomplete &r = f->regles();
                for (int i = 0; i < r.nombre_propositions(); ++i)
                    if (r.legende(i).trimmed() == r.mot_juste()) {
                        f->cliquer(i);
                        break;
                    }
            };
        } else if (exercice == QStringLiteral("ordre alphabétique")) {
            auto *f = ouvrir(new lecture::Wranger);
            etapes = 1;
            // Every word dropped on its slot, in order.
            jouer = [f](int) {
                lecture::OrdreAlphabetique &r = f->regles();
                for (int i = 0; i < r.nombre_montres(); ++i)
                    for (int k = 0; k < lecture::OrdreAlphabetique::places; ++k)
                        if (!r.place(k) && r.mot(k) == r.attendus().value(i)) {
                            f->deposer(f->Etiquette1[k], f->rang[i]);
                            break;
                        }
            };
            course_en_boite = [f] {
                for (int k = 0; k < lecture::OrdreAlphabetique::places; ++k)
                    if (f->regles().mot(k).startsWith(debut_course.toUpper()))
                        return true;
                return false;
            };
        } else if (exercice == QStringLiteral("texte mélangé")) {
            auto *f = ouvrir(new lecture::texte_melange);
            etapes = 1;
            // The first sentence dragged into the green place.
            jouer = [f](int) { f->deposer(f->Etiquette1[0], f->Etiquette1[lecture::TexteMelange::place_verte]); };
        }
        QVERIFY(w);
        std::unique_ptr<QWidget> garde(w);
        const QList<QWidget *> hors_zone{w->Picture1}; // the strip of buttons and counters
        w->show();
        w->resize(ecran); // maximised over the screen
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(w->size(), ecran);

        const bool mot_a_mot = lier
                               && (exercice == QStringLiteral("closure") || exercice == QStringLiteral("mots outils")
                                   || exercice == QStringLiteral("texte à corriger"));
        const QRegularExpression re_paire(paire, QRegularExpression::UseUnicodePropertiesOption);
        Constat c;
        regarder(c, w, ecran, QStringLiteral("à l'ouverture"), hors_zone, mot_a_mot, re_paire);
        for (int etape = 0; etape < etapes; ++etape) {
            jouer(etape);
            QCoreApplication::processEvents();
            regarder(c, w, ecran, QStringLiteral("étape %1").arg(etape + 1), hors_zone, mot_a_mot, re_paire);
            if (etape == 0 && course_choisie >= 0)
                QCOMPARE(course_en_boite(), bool(course_choisie));
        }
        // Each of these texts fits the screen at a size a pupil reads: no
        // text area scrolls.
        for (auto *a : w->findChildren<cadre::ZoneTexte *>())
            QVERIFY2(!a->defile(), qPrintable(QStringLiteral("le texte défile à %1 points")
                                                  .arg(a->surface()->police.pointSizeF())));
        // The run was on the screen, whole or in pieces of a line each.
        if (avec_course)
            QVERIFY2(c.plus_longue >= 20, qPrintable(QString::number(c.plus_longue)));
        QVERIFY(c.mots > 20);
        if (!c.fautes.isEmpty())
            QFAIL(qPrintable(c.fautes.mid(0, 10).join(u'\n')
                             + QStringLiteral("\n(%1 fautes)").arg(c.fautes.size())));
        paires += c.paires;
    }


private slots:
    void init()
    {
        core::reinitialiser_etat();
        core::textes_interface(core::etat());
        core::etat().police_ecran = QStringLiteral("Arial");
        core::horloge_manuelle(true);
        core::fenetres().reafficher_fenetre_principale = [] {};
        core::fenetres().activer_minuterie1 = [](bool) {};
        core::fenetres().texte_affiche = nullptr;
        cadre::remplacer_tuteur([] {});
        cadre::remplacer_aide_exercice([](int, QWidget *) {});
    }
    void cleanup()
    {
        plateforme::remplacer_taille_ecran_twips(QSize());
        core::horloge_manuelle(false);
        cadre::remplacer_tuteur(nullptr);
        cadre::remplacer_aide_exercice(nullptr);
        core::fenetres().reafficher_fenetre_principale = nullptr;
        core::fenetres().activer_minuterie1 = nullptr;
    }

    void mots_dans_la_zone_data()
    {
        QTest::addColumn<QString>("exercice");
        QTest::addColumn<int>("course_choisie"); // -1: no say; 0 / 1: the run is not / is in a box or label
        QTest::addColumn<QSize>("ecran");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("paire"); // what some line after the first starts with
        QTest::addColumn<bool>("lier");     // what reads together is looked at
        QTest::addColumn<int>("decalages"); // the text laid out again with 0, 1 ... letters more before it
        const QList<QPair<const char *, int>> exercices = {
            {"closure", 0}, {"closure", 1}, {"mots outils", -1}, {"reconstitution", -1},
            {"lecture rapide", -1}, {"texte à corriger", 0}, {"texte à corriger", 1},
            {"phrase sans espaces", -1}, {"phrase mélangée", -1}, {"phrase incomplète", -1},
            {"texte mélangé", -1}, {"ordre alphabétique", 1}};
        for (const auto &[ex, course] : exercices)
            for (QSize s : ecrans())
                QTest::addRow("%s%s, %d x %d", ex,
                              course < 0 ? "" : course ? ", la course dans une étiquette" : ", la course dans le texte",
                              s.width(), s.height())
                    << QString::fromUtf8(ex) << course << s << texte_essai << QString() << true << 1;
        // A text headed by a name and a first name to write on rows of "…"
        // wider than a label's line: the exercises that show its sentences
        // on labels keep each row inside its label, cut between its marks,
        // and cut no word.
        const QString texte_nom_prenom = QStringLiteral("Nom : ") + QString(40, QChar(0x2026))
                                         + QStringLiteral(" Prénom : ") + QString(40, QChar(0x2026))
                                         + QStringLiteral("\r\n") + texte_essai;
        for (const char *ex : {"phrase incomplète", "phrase mélangée", "texte mélangé"})
            for (QSize s : ecrans())
                QTest::addRow("%s, nom et prénom sur des points, %d x %d", ex, s.width(), s.height())
                    << QString::fromUtf8(ex) << -1 << s << texte_nom_prenom << QString() << true << 1;
        // The correction of the sentence without spaces, where long words
        // reach the box's edge.
        for (QSize s : ecrans())
            QTest::addRow("phrase sans espaces, mots longs au bord, %d x %d", s.width(), s.height())
                << QStringLiteral("phrase sans espaces") << -1 << s << texte_mots_longs << QString() << true << 1;
        // A correction too long for its box at the design size: written
        // smaller, it stays inside the box.
        for (QSize s : ecrans())
            QTest::addRow("phrase sans espaces, phrase de 55 mots, %d x %d", s.width(), s.height())
                << QStringLiteral("phrase sans espaces") << -1 << s << texte_phrase_longue << QString() << true << 1;
        // The exercises that lay out a text word by word, on texts that bring
        // what reads together to the line limit.
        const struct {
            const char *nom;
            QString texte;
            QString paire;
            bool lier = true;
            int decalages = 1;
        } paires[] = {
            {"« l' » à la limite", texte_apostrophes, QStringLiteral("^\\w+'\\s*\\w")},
            {"« l’ » à la limite", texte_apostrophes_typographiques, QStringLiteral("^\\w+\u2019\\s*\\w")},
            {"« [ » à la limite", texte_crochets, QStringLiteral("^[\\[(]\\s*\\w")},
            {"« » » à la limite", texte_guillemets, QStringLiteral("^(\u00AB\\s*)?\\w+\\s*[!?.,]?\\s*\u00BB")},
            // Paragraphs that begin with a mark: the mark, then its word.
            {"dialogue", texte_dialogue, QStringLiteral("^[\u00AB\u2014\u2013]\\s*\\w")},
            // As long as a text may be: every line above the strip.
            {"dialogue long", texte_dialogue_long, QStringLiteral("^[\u00AB\u2014\u2013]\\s*\\w")},
            {"marques en tête", texte_marques_en_tete, QStringLiteral("^[\"(\\[]\\s*\\w")},
            {"mots avant les virgules", texte_virgules, QString()},
            // Words joined by their hyphens at the line limit: some line
            // starts with one of them, none with its hyphen. Laid out again
            // a letter further each time, every line end comes to a hyphen.
            {"traits d'union à la limite", texte_traits_d_union, QStringLiteral("^\\w+-\\w"), true, 12},
            // The same with the hyphen and the non-breaking hyphen of a
            // pasted text.
            {"traits d'union U+2010 à la limite", QString(texte_traits_d_union).replace(u'-', QChar(0x2010)),
             QStringLiteral("^\\w+\u2010\\w"), true, 12},
            {"traits d'union U+2011 à la limite", QString(texte_traits_d_union).replace(u'-', QChar(0x2011)),
             QStringLiteral("^\\w+\u2011\\w"), true, 12},
            // Replies that open with a dash inside their paragraph: the dash
            // starts a line with its words.
            {"répliques au tiret", texte_repliques, QStringLiteral("^[-\u2014\u2013]\\s\\w")},
            // Too long for a line: they break between their tokens, within
            // the screen, where nothing else can be done.
            {"trop longs pour une ligne", texte_trop_longs, QString(), false},
        };
        for (const auto &p : paires)
            for (const char *ex : {"closure", "mots outils", "texte à corriger"})
                for (QSize s : ecrans())
                    QTest::addRow("%s, %s, %d x %d", ex, p.nom, s.width(), s.height())
                        << QString::fromUtf8(ex) << -1 << s << p.texte << p.paire << p.lier << p.decalages;
    }
    void mots_dans_la_zone()
    {
        QFETCH(QString, exercice);
        QFETCH(int, course_choisie);
        QFETCH(QSize, ecran);
        QFETCH(QString, texte);
        QFETCH(QString, paire);
        QFETCH(bool, lier);
        QFETCH(int, decalages);
        int paires = 0;
        for (int k = 0; k < decalages; ++k) {
            mots_dans_la_zone_du_texte(exercice, course_choisie, ecran, a_la_ligne::decale_lettres(texte, k), paire,
                                       lier, paires);
            if (QTest::currentTestFailed())
                return;
        }
        // The text brought its pair to the line limit: some line starts with it.
        if (!paire.isEmpty())
            QVERIFY2(paires > 0, qPrintable(paire));
    }

    // A text too long for the screen at the smallest size a pupil reads
    // scrolls: the cloze and the function words bring each box into view as
    // it becomes the one to type in; in the text with errors the pupil
    // scrolls with the bar and clicks every wrong word where it is drawn, to
    // the end of the exercise. Nothing is drawn under the strip or the
    // scroll bar.
    void defilement_data() { lignes_exercices_ecrans({"closure", "mots outils", "texte à corriger"}); }
    void defilement()
    {
        QFETCH(QString, exercice);
        QFETCH(QSize, ecran);
        poser_texte(ecran, texte_dialogue_defilant);
        core::Etat &e = core::etat();
        DialoguesFactices d;
        HasardPuisSuite hasard(0.5);

        std::unique_ptr<cadre::FenetreExercice> w = ouvrir_texte(exercice, ecran);
        QVERIFY(w);
        auto *trous = qobject_cast<saisie::fenetre_trous *>(w.get());
        auto *g = qobject_cast<lecture::glouton *>(w.get());

        cadre::ZoneTexte *zone = trous ? trous->zone : g->zone;
        const cadre::SurfaceTexte *s = zone->surface();
        // At the smallest size, and still taller than the area: it scrolls.
        QCOMPARE(s->police.pointSizeF(), 9 * e.facteur_echelle);
        QVERIFY(zone->defile());
        QScrollBar *barre = zone->verticalScrollBar();
        QVERIFY(barre->isVisible());
        QVERIFY(barre->maximum() > 0);
        QCOMPARE(barre->maximum(), s->height() - zone->viewport()->height());
        const int bande = place_dans(w->Picture1, w.get()).top();
        QVERIFY2(place_dans(zone, w.get()).bottom() < bande, qPrintable(decrire(place_dans(zone, w.get()))));
        QVERIFY(place_dans(barre, w.get()).right() < ecran.width());

        // Everything within the surface, across within the area.
        Constat c;
        regarder(c, w.get(), ecran, QStringLiteral("au début"), {w->Picture1}, true, QRegularExpression());
        // What the area shows of w: all of it.
        auto en_vue = [zone](const QWidget *x) {
            const QRect r(x->mapTo(zone->viewport(), QPoint(0, 0)), x->size());
            return zone->viewport()->rect().contains(r);
        };
        if (trous) {
            // Each box, as it becomes the one to type in, is in view; a wrong
            // answer (after the word help, when the tutor is on) shows its
            // word and the next box comes.
            int vues = 0;
            for (int k = 0; trous->regles().trou_actif() && k < 60; ++k) {
                const int t = trous->regles().trou_courant();
                QVERIFY2(en_vue(trous->Etiquette1[t]), qPrintable(QStringLiteral("case %1 hors de vue").arg(t)));
                vues += barre->value() > 0;
                trous->juger();
                QCoreApplication::processEvents();
            }
            QVERIFY(!trous->regles().trou_actif());
            // The cloze's boxes go down the whole text: the area scrolled to
            // reach some (the function words of this text are all near its
            // top).
            if (exercice == QStringLiteral("closure"))
                QVERIFY(vues > 0);
        } else {
            // The pupil drags the bar until the wrong word shows, then clicks
            // where it is drawn.
            const int n = g->regles().nombre_etiquettes();
            QCOMPARE(g->regles().choisis().size(), n);
            for (int k = 0; k < n; ++k) {
                QWidget *l = g->Etiquette1[k];
                for (int v = 0; v <= barre->maximum() && !en_vue(l); v += barre->singleStep())
                    barre->setValue(v);
                QVERIFY2(en_vue(l), qPrintable(QStringLiteral("mot %1 hors de portée").arg(k)));
                const QPoint centre = l->mapTo(w.get(), l->rect().center());
                QCOMPARE(w->childAt(centre), l);
                QTest::mouseClick(l, Qt::LeftButton, {}, l->rect().center());
                QCOMPARE(g->regles().trouvees(), k + 1);
            }
            QVERIFY(g->regles().fini());
            // The text's last line can be brought into view.
            barre->setValue(barre->maximum());
            double bas = 0;
            for (const auto &m : s->morceaux)
                bas = qMax(bas, m.position.y() + QFontMetricsF(s->police, s).height());
            QVERIFY2(s->mapTo(zone->viewport(), QPoint(0, int(std::ceil(bas)))).y() <= zone->viewport()->height(),
                     qPrintable(QString::number(bas)));
        }
        regarder(c, w.get(), ecran, QStringLiteral("à la fin"), {w->Picture1}, true, QRegularExpression());
        if (!c.fautes.isEmpty())
            QFAIL(qPrintable(c.fautes.mid(0, 10).join(u'\n') + QStringLiteral("\n(%1 fautes)").arg(c.fautes.size())));
    }

    // A window that the desktop shows smaller than the screen, as a window
    // manager shows a maximised window over a task bar of 40 pixels: the
    // text laid out for the whole screen is laid out again for what the
    // pupil sees. Every piece of it and every box or label lies within the
    // text area, above the strip; a box already judged or a word already
    // found keeps what it shows, and, in the cloze and the function words,
    // each next box is in view as it comes. The text is the longest
    // beginning of a dialogue that the whole screen shows without scrolling:
    // laid out for the screen, it would run under the strip of the smaller
    // window.
    void fenetre_montree_plus_petite_data() { lignes_exercices_ecrans({"closure", "mots outils", "texte à corriger"}); }
    void fenetre_montree_plus_petite()
    {
        QFETCH(QString, exercice);
        QFETCH(QSize, ecran);
        const int barre_des_taches = 40;
        DialoguesFactices d;
        const QStringList paragraphes = texte_dialogue_defilant.split(QStringLiteral("\r\n"));
        std::unique_ptr<cadre::FenetreExercice> w;
        cadre::ZoneTexte *zone = nullptr;
        for (qsizetype n = paragraphes.size(); n > 0 && !w; --n) {
            poser_texte(ecran, paragraphes.mid(0, n).join(QStringLiteral("\r\n")));
            HasardPuisSuite hasard(0.5);
            w = ouvrir_texte(exercice, ecran);
            QVERIFY(w);
            zone = w->findChild<cadre::ZoneTexte *>();
            if (zone->defile())
                w.reset();
        }
        QVERIFY(w);
        const cadre::SurfaceTexte *s = zone->surface();
        auto *trous = qobject_cast<saisie::fenetre_trous *>(w.get());
        auto *g = qobject_cast<lecture::glouton *>(w.get());
        // The first box judged (a wrong letter typed: it shows its word,
        // marked), or the first wrong word found. The tutor off: no word help.
        core::etat().tuteur_coche = false;
        if (trous)
            trous->taper(u'x');
        QLabel *premiere = trous ? trous->Etiquette1[0] : static_cast<QLabel *>(g->Etiquette1[0]);
        if (trous)
            trous->juger();
        else
            g->cliquer_mot(0);
        QCoreApplication::processEvents();
        const QString montre = premiere->text();
        const QFont marque = premiere->font();
        QVERIFY(!montre.isEmpty());
        // The box to type in: the last one, far down the text, where the
        // window shown smaller does not reach before it scrolls.
        if (trous)
            while (trous->regles().trou_courant() + 1 < trous->regles().nombre_trous()) {
                trous->juger();
                QCoreApplication::processEvents();
            }
        const double bas = bas_dessine(s);

        w->resize(ecran - QSize(0, barre_des_taches));
        QCoreApplication::processEvents();
        QCOMPARE(w->hauteur_visible(), zone->height());
        // Laid out for the whole screen, the text would run under the strip.
        QVERIFY2(bas > zone->viewport()->height(),
                 qPrintable(QStringLiteral("%1 sur %2").arg(bas).arg(zone->viewport()->height())));

        Constat c;
        const QString etape = QStringLiteral("fenêtre de %1 x %2").arg(w->width()).arg(w->height());
        regarder(c, w.get(), ecran, etape, {w->Picture1}, true, QRegularExpression());
        verifier_boites(c, w.get(), zone, etape);
        QCOMPARE(premiere->text(), montre);
        QCOMPARE(premiere->font().underline(), marque.underline());
        QCOMPARE(premiere->font().bold(), marque.bold());
        if (trous) {
            // What the area shows of a box: all of it.
            auto en_vue = [zone](const QWidget *x) {
                return zone->viewport()->rect().contains(QRect(x->mapTo(zone->viewport(), QPoint(0, 0)), x->size()));
            };
            // Shown smaller still, the text laid out again: the box to type
            // in is brought back into view.
            const int t = trous->regles().trou_courant();
            w->resize(ecran.width(), ecran.height() * 3 / 5);
            QCoreApplication::processEvents();
            QVERIFY2(en_vue(trous->Etiquette1[t]), qPrintable(QStringLiteral("case %1 hors de vue").arg(t)));
            w->resize(ecran - QSize(0, barre_des_taches));
            QCoreApplication::processEvents();
            for (int k = 0; trous->regles().trou_actif() && k < 60; ++k) {
                const int t = trous->regles().trou_courant();
                QVERIFY2(en_vue(trous->Etiquette1[t]), qPrintable(QStringLiteral("case %1 hors de vue").arg(t)));
                trous->juger();
                QCoreApplication::processEvents();
            }
            QVERIFY(!trous->regles().trou_actif());
            regarder(c, w.get(), ecran, etape + QStringLiteral(", à la fin"), {w->Picture1}, true,
                     QRegularExpression());
            verifier_boites(c, w.get(), zone, etape + QStringLiteral(", à la fin"));
        }
        if (!c.fautes.isEmpty())
            QFAIL(qPrintable(c.fautes.mid(0, 10).join(u'\n') + QStringLiteral("\n(%1 fautes)").arg(c.fautes.size())));
    }

    // The cloze's word help, shown when the tutor is on and the answer is
    // wrong, stands clear of the box the pupil types into, as the pupil sees
    // the box: in a text that scrolls, a box far down that the area brought
    // into view at its bottom, or that the pupil has brought to the top of
    // the area by dragging the bar. Above a box low on the screen, below a
    // box near the top of the area.
    void aide_hors_de_la_case_data()
    {
        QTest::addColumn<QSize>("ecran");
        QTest::addColumn<bool>("en_haut");
        for (QSize s : ecrans()) {
            QTest::addRow("case au bas de la zone, %d x %d", s.width(), s.height()) << s << false;
            QTest::addRow("case en haut de la zone, %d x %d", s.width(), s.height()) << s << true;
        }
    }
    void aide_hors_de_la_case()
    {
        QFETCH(QSize, ecran);
        QFETCH(bool, en_haut);
        poser_texte(ecran, comptine());
        DialoguesFactices d;
        HasardPuisSuite hasard(0.5);
        std::unique_ptr<cadre::FenetreExercice> w = ouvrir_texte(QStringLiteral("closure"), ecran);
        QVERIFY(w);
        auto *trous = qobject_cast<saisie::fenetre_trous *>(w.get());
        cadre::ZoneTexte *zone = trous->zone;
        QVERIFY(zone->defile());
        QScrollBar *barre = zone->verticalScrollBar();
        // Boxes left empty, judged wrong without the tutor, until the one to
        // type in starts further down than the area shows at first.
        core::etat().tuteur_coche = false;
        auto case_courante = [trous] { return trous->Etiquette1[trous->regles().trou_courant()]; };
        while (trous->regles().trou_actif() && case_courante()->y() < zone->viewport()->height())
            trous->juger();
        QVERIFY(trous->regles().trou_actif());
        QLabel *boite = case_courante();
        QVERIFY(barre->value() > 0);
        if (en_haut) {
            QVERIFY2(boite->y() <= barre->maximum(), qPrintable(QStringLiteral("case en %1, défilement jusqu'à %2")
                                                                    .arg(boite->y())
                                                                    .arg(barre->maximum())));
            barre->setValue(boite->y());
            QCOMPARE(boite->mapTo(zone->viewport(), QPoint(0, 0)).y(), 0);
        }
        QCoreApplication::processEvents();
        const QRect case_ecran(boite->mapToGlobal(QPoint(0, 0)), boite->size());

        // The tutor on: the empty answer brings the word help.
        core::etat().tuteur_coche = true;
        cadre::remplacer_proposer_mots(nullptr);
        QRect aide;
        std::function<void()> guetter = [&] {
            for (QWidget *x : QApplication::topLevelWidgets())
                if (auto *a = qobject_cast<aide_exo *>(x); a && a->isVisible()) {
                    aide = a->geometry();
                    a->Command1->click();
                    return;
                }
            QTimer::singleShot(10, guetter);
        };
        QTimer::singleShot(0, guetter);
        trous->juger();
        QVERIFY(!aide.isEmpty());
        QVERIFY2(!aide.intersects(case_ecran),
                 qPrintable(QStringLiteral("aide %1 sur la case %2").arg(decrire(aide), decrire(case_ecran))));
        if (en_haut)
            QVERIFY2(aide.top() > case_ecran.bottom(), qPrintable(decrire(aide)));
        else
            QVERIFY2(aide.bottom() < case_ecran.top(), qPrintable(decrire(aide)));
    }

    // A row of marks that ends a paragraph, as a worksheet's line to fill
    // in, breaks where the line limit comes, within the screen; the mark
    // before the row stays with its word ("Nom :").
    void rangees_de_marques_data()
    {
        QTest::addColumn<QString>("exercice");
        QTest::addColumn<QSize>("ecran");
        QTest::addColumn<QString>("rangee");
        const struct {
            const char *nom;
            QString rangee;
        } rangees[] = {
            {"200 points", QString(200, u'.')},
            {"120 «", QString(120, QChar(0x00AB))},
            {"70 …", QString(70, QChar(0x2026))},
            {"120 étoiles", QStringLiteral("* ").repeated(120).trimmed()},
        };
        for (const auto &r : rangees)
            for (const char *ex : {"closure", "mots outils", "texte à corriger"})
                for (QSize s : ecrans())
                    QTest::addRow("%s, %s, %d x %d", ex, r.nom, s.width(), s.height())
                        << QString::fromUtf8(ex) << s << r.rangee;
    }
    void rangees_de_marques()
    {
        QFETCH(QString, exercice);
        QFETCH(QSize, ecran);
        QFETCH(QString, rangee);
        poser_texte(ecran, 
            QStringLiteral("Écris ton nom sur la ligne, puis lis la suite avec ton voisin.\r\nNom : ") + rangee
            + QStringLiteral("\r\nLe petit chat gris dort sur le grand lit de la chambre bleue de Zoé."));
        core::Etat &e = core::etat();
        DialoguesFactices d;
        HasardPuisSuite hasard(0.5);
        std::unique_ptr<cadre::FenetreExercice> w = ouvrir_texte(exercice, ecran);
        QVERIFY(w);
        const cadre::SurfaceTexte *s = w->findChild<cadre::ZoneTexte *>()->surface();
        Constat c;
        regarder(c, w.get(), ecran, QStringLiteral("le texte"), {w->Picture1}, false, QRegularExpression());
        if (!c.fautes.isEmpty())
            QFAIL(qPrintable(c.fautes.mid(0, 10).join(u'\n') + QStringLiteral("\n(%1 fautes)").arg(c.fautes.size())));
        // "Nom" and its colon on one line, the row's marks all drawn.
        bool nom = false;
        int marques = 0;
        for (const QList<Trace> &ligne : lignes_affichees(s)) {
            const QString t = texte_de_ligne(ligne);
            if (t.startsWith(QStringLiteral("Nom")))
                nom = t.startsWith(QStringLiteral("Nom :"));
            marques += int(t.count(rangee.front()));
        }
        QVERIFY(nom);
        QCOMPARE(marques, int(e.texte_courant.count(rangee.front())));
        // No text area scrolls for so short a text.
        QVERIFY(!w->findChild<cadre::ZoneTexte *>()->defile());
    }

    // The labels of the wrong words of the text with errors, whether they
    // show the wrong form or the word once found, end within the line
    // limit on dialogues, whose lines end on « », —, l’ and "dit-il": a
    // label stands a point after the pen and on whole pixels, and the line
    // rule makes room for both. The paragraph is the same, once or twice,
    // after a few words more or less, so that a wrong word ends a line
    // just at the limit ("dit" of "dit-il", "rôde", "faim"), drawn three
    // times.
    void etiquettes_dans_la_limite_data()
    {
        QTest::addColumn<QSize>("ecran");
        QTest::addColumn<QString>("texte");
        const QString paragraphe = QStringLiteral(
            "« Viens ici, l’amie, dit-il. Entre vite, la nuit tombe sur le moulin. » — Je veux bien, répond Zoé, "
            "mais l’ogre rôde près d’Anne, dit-elle. « L’ogre ? Il dort, il rêve, il ronfle, dis-je. » — Alors "
            "j’entre, dit-elle en riant, car elle n’a plus peur du tout. « Bonjour ! » « Bonsoir ! » crient les "
            "enfants du moulin, et l’ogre, aura-t-il faim ce soir ? demande sa sœur. — Non, dit-il, il a mangé. ");
        const struct {
            QSize ecran;
            const char *avant; // the word before the paragraph, and how many times
            int fois;
            int paragraphes;
        } lignes[] = {
            {QSize(800, 600), "la", 28, 2},
            {QSize(800, 600), "la", 18, 2},
            {QSize(1024, 768), "la", 18, 2},
            {QSize(1280, 1024), "Zoé", 47, 1},
            {QSize(1024, 768), "dit-il", 9, 2},
        };
        for (const auto &l : lignes)
            QTest::addRow("dialogue après %d « %s », %d x %d", l.fois, l.avant, l.ecran.width(), l.ecran.height())
                << l.ecran
                << QStringLiteral("Le conte\r\n") + (QString::fromUtf8(l.avant) + u' ').repeated(l.fois)
                       + paragraphe.repeated(l.paragraphes);
        // A short dialogue of six replies opened by " - ": ten wrong words
        // on it, on every screen.
        for (QSize s : ecrans())
            QTest::addRow("dialogue court au tiret, %d x %d", s.width(), s.height()) << s << a_la_ligne::dialogue_court();
    }
    void etiquettes_dans_la_limite()
    {
        QFETCH(QSize, ecran);
        QFETCH(QString, texte);
        Constat c;
        for (uint32_t graine = 1; graine <= 3; ++graine) {
            poser_texte(ecran, texte);
            DialoguesFactices d;
            HasardGraine h(graine);
            std::unique_ptr<cadre::FenetreExercice> w = ouvrir_texte(QStringLiteral("texte à corriger"), ecran);
            QVERIFY(w);
            auto *g = static_cast<lecture::glouton *>(w.get());
            const QString tirage = QStringLiteral("tirage %1").arg(graine);
            // As many wrong words placed as the window shows labels, each
            // shown within the text's surface and above the strip.
            const int etiquettes = g->regles().nombre_etiquettes();
            QCOMPARE(g->Etiquette8->text(), QStringLiteral("/%1").arg(etiquettes));
            if (g->regles().choisis().size() != etiquettes)
                c.fautes << tirage + QStringLiteral(" : %1 mots placés pour %2 étiquettes")
                                         .arg(g->regles().choisis().size())
                                         .arg(etiquettes);
            const QRect bande(g->Picture1->mapTo(g, QPoint(0, 0)), g->Picture1->size());
            for (int k = 0; k < etiquettes; ++k) {
                const QWidget *l = g->Etiquette1[k];
                const QRect dans_la_fenetre(l->mapTo(g, QPoint(0, 0)), l->size());
                if (!l->isVisibleTo(g) || g->regles().etiquette(k).isEmpty())
                    c.fautes << tirage + QStringLiteral(" : l'étiquette %1 n'a pas de mot à trouver").arg(k);
                else if (!g->surface->rect().contains(l->geometry()) || dans_la_fenetre.bottom() >= bande.top()
                         || dans_la_fenetre.right() >= ecran.width())
                    c.fautes << tirage + QStringLiteral(" : « %1 » en (%2, %3) hors de la surface ou sous la bande en %4")
                                             .arg(l->property("text").toString())
                                             .arg(dans_la_fenetre.x())
                                             .arg(dans_la_fenetre.y())
                                             .arg(bande.top());
            }
            regarder(c, g, ecran, tirage, {g->Picture1}, true, QRegularExpression());
            verifier_marges(c, g->surface, tirage + QStringLiteral(", formes fausses"), 0);
            for (int k = 0; k < g->Etiquette1.size(); ++k)
                g->cliquer_mot(k);
            verifier_marges(c, g->surface, tirage + QStringLiteral(", mots trouvés"), 0);
        }
        if (!c.fautes.isEmpty())
            QFAIL(qPrintable(c.fautes.mid(0, 10).join(u'\n') + QStringLiteral("\n(%1 fautes)").arg(c.fautes.size())));
    }

    // A wrong form wider than its word ("mani" for "mini") that would pass
    // the line limit where the word would not: its label goes to the next
    // line, as the word would if it were that wide, rather than past the
    // limit. The words before it are chosen so that the word ends just
    // within the limit and its wrong form just past it.
    void etiquette_a_la_limite_data()
    {
        QTest::addColumn<QSize>("ecran");
        for (QSize s : ecrans())
            QTest::addRow("%d x %d", s.width(), s.height()) << s;
    }
    void etiquette_a_la_limite()
    {
        QFETCH(QSize, ecran);
        poser_ecran(ecran);
        core::Etat &e = core::etat();
        e.erreurs_anagrammes = 0;
        DialoguesFactices d;
        // The text's font, as the exercise draws a short text.
        e.texte_courant = core::preparer_texte(QStringLiteral("Il dort."));
        QFont police;
        double pt = 0;
        {
            HasardPuisSuite h(0.0);
            lecture::glouton g;
            police = g.surface->police;
            pt = g.logicalDpiY() / 72.0;
        }
        const QFontMetricsF fm(police);
        const double limite = 480 * e.facteur_echelle;
        auto large = [&](const QString &t) { return fm.horizontalAdvance(t) / pt; };
        QString texte;
        for (int o = 0; o <= 25 && texte.isEmpty(); ++o)
            for (int t = 0; t <= 25 && texte.isEmpty(); ++t) {
                const QString avant = QStringLiteral("Il ") + QString(o, u'n') + QString(25 - o, u'i') + u' '
                                      + QString(t, u't') + QString(25 - t, u'i') + u' ' + QString(25, u'n') + u' ';
                const double x = 6 + large(avant);
                if (x + large(QStringLiteral("mini")) < limite - 0.5 && x + large(QStringLiteral("mani")) > limite + 0.5)
                    texte = avant + QStringLiteral("mini.");
            }
        QVERIFY(!texte.isEmpty());
        e.texte_courant = core::preparer_texte(texte);
        // The first word drawn at token 8 ("mini"), its first vowel made "a".
        HasardFixe h({0.99, 0.0});
        lecture::glouton w;
        w.show();
        w.resize(ecran);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.regles().legende(0), QStringLiteral("mani"));
        QCOMPARE(w.surface->police, police);
        // On the second line, at its margin.
        QCOMPARE(w.places_points.value(0), QPointF(7, fm.height() / pt - 0.3));
        Constat c;
        regarder(c, &w, ecran, QStringLiteral("le texte"), {w.Picture1}, true, QRegularExpression());
        // Found, it shows the word, within the limit too.
        w.cliquer_mot(0);
        QCOMPARE(w.Etiquette1[0]->text(), QStringLiteral("mini"));
        regarder(c, &w, ecran, QStringLiteral("le mot trouvé"), {w.Picture1}, true, QRegularExpression());
        if (!c.fautes.isEmpty())
            QFAIL(qPrintable(c.fautes.mid(0, 10).join(u'\n') + QStringLiteral("\n(%1 fautes)").arg(c.fautes.size())));
    }

    // A mark that no line rule tests (two characters or fewer) may stand
    // past the line limit, never past what the pupil sees: two wide dashes
    // right after a word ending at the limit, as for a name left out at the
    // end of a text ("de M——"), go to the next line. The words before them are made a little
    // wider each time ("i" becomes "t"), until one layout brings the dashes
    // to the edge of the screen.
    void tirets_au_bord_data()
    {
        QTest::addColumn<QString>("exercice");
        QTest::addColumn<QSize>("ecran");
        // Wider screens leave more room past the limit than two dashes take.
        for (const char *ex : {"closure", "texte à corriger"})
            for (QSize s : {QSize(800, 600), QSize(1024, 768)})
                QTest::addRow("%s, %d x %d", ex, s.width(), s.height()) << QString::fromUtf8(ex) << s;
    }
    void tirets_au_bord()
    {
        QFETCH(QString, exercice);
        QFETCH(QSize, ecran);
        poser_ecran(ecran);
        core::Etat &e = core::etat();
        e.tuteur_coche = false;
        DialoguesFactices d;
        const QString tirets(2, QChar(0x2014));
        Constat c;
        int au_bord = 0;
        for (int larges = 0; larges < 78; ++larges) {
            QString debut = QStringLiteral("Il");
            for (int m = 0, reste = larges; m < 11; ++m, reste -= 7)
                debut += u' ' + QString(qBound(0, reste, 7), u't') + QString(10 - qBound(0, reste, 7), u'i');
            // The dashes end the text: with a blank after them, they would be
            // three characters, tested against the line limit.
            e.texte_courant = core::preparer_texte(debut + QStringLiteral(" de M") + tirets);
            HasardPuisSuite hasard(0.5);
            std::unique_ptr<cadre::FenetreExercice> w;
            const cadre::SurfaceTexte *s = nullptr;
            if (exercice == QStringLiteral("closure")) {
                auto *f = new saisie::newclosure;
                w.reset(f);
                f->show();
                f->resize(ecran);
                QVERIFY(QTest::qWaitForWindowExposed(f));
                f->cliquer_commencer();
                s = f->surface;
            } else {
                auto *f = new lecture::glouton;
                w.reset(f);
                f->show();
                f->resize(ecran);
                QVERIFY(QTest::qWaitForWindowExposed(f));
                s = f->surface;
            }
            QCoreApplication::processEvents();
            const QString etape = QStringLiteral("%1 lettres élargies").arg(larges);
            regarder(c, w.get(), ecran, etape, {w->Picture1}, false, QRegularExpression());
            // The dashes start a line, and would not have held after the
            // line before them.
            const QFontMetricsF fm(s->police, s);
            const QList<QList<Trace>> lignes = lignes_affichees(s);
            for (int i = 1; i < lignes.size(); ++i)
                if (lignes[i].first().texte.startsWith(tirets)
                    && lignes[i - 1].last().place.right() + fm.horizontalAdvance(tirets) > w->largeur_visible())
                    ++au_bord;
        }
        if (!c.fautes.isEmpty())
            QFAIL(qPrintable(c.fautes.mid(0, 10).join(u'\n') + QStringLiteral("\n(%1 fautes)").arg(c.fautes.size())));
        QVERIFY(au_bord > 0);
    }
    // The texts that try the line rule hardest (spaced hyphens to write on,
    // replies opened by a dash inside their paragraph, joined words, a
    // question mark after a hidden word), each laid out again with a few
    // words more before it, so that every dash and hyphen comes to a line's
    // end: every word within the screen, above the strip; no line starts
    // with the hyphen of a joined word, none ends with a dash whose words
    // start the next line, none starts with a closing mark.
    void tirets_a_la_ligne_data()
    {
        QTest::addColumn<QString>("exercice");
        QTest::addColumn<QSize>("ecran");
        QTest::addColumn<QString>("texte");
        for (const a_la_ligne::TexteEssai &t : a_la_ligne::textes())
            for (const char *ex : {"closure", "mots outils", "texte à corriger", "reconstitution",
                                   "closure avant de commencer", "lecture rapide"})
                for (QSize s : ecrans())
                    QTest::addRow("%s, %s, %d x %d", ex, t.nom, s.width(), s.height())
                        << QString::fromUtf8(ex) << s << t.texte;
    }
    void tirets_a_la_ligne()
    {
        QFETCH(QString, exercice);
        QFETCH(QSize, ecran);
        QFETCH(QString, texte);
        DialoguesFactices d;
        Constat c;
        for (int decalage = 0; decalage < 5; ++decalage) {
            poser_texte(ecran, a_la_ligne::decale(texte, decalage));
            HasardPuisSuite hasard(0.5);
            const QString etape = QStringLiteral("%1 mots devant").arg(decalage);
            // The text boxes that show the text to be read: the hidden text
            // of the reconstruction, the cloze's text before its start, the
            // speed reading's text.
            const bool avant = exercice == QStringLiteral("closure avant de commencer");
            if (avant || exercice == QStringLiteral("reconstitution") || exercice == QStringLiteral("lecture rapide")) {
                auto [f, boite] = fenetre_a_texte(avant ? QStringLiteral("closure") : exercice);
                f->show();
                f->resize(ecran);
                QVERIFY(QTest::qWaitForWindowExposed(f.get()));
                if (auto *r = qobject_cast<saisie::Wrecons *>(f.get()))
                    r->cliquer_commencer();
                QCoreApplication::processEvents();
                regarder(c, f.get(), ecran, etape, {f->Picture1}, false, QRegularExpression());
                // The lines the text box shows the text on.
                QStringList lignes;
                for (QTextBlock b = boite->document()->begin(); b.isValid(); b = b.next())
                    for (int i = 0; b.layout() && i < b.layout()->lineCount(); ++i)
                        lignes << b.text().mid(b.layout()->lineAt(i).textStart(), b.layout()->lineAt(i).textLength());
                QVERIFY(lignes.size() > 1);
                for (const QString &faute : a_la_ligne::fautes_de_tirets(lignes, core::etat().texte_courant))
                    c.fautes << etape + QStringLiteral(" : ") + faute;
                for (const QString &l : std::as_const(lignes)) {
                    const QString t = l.trimmed();
                    if (!t.isEmpty() && QStringView(u"?!:;\u00BB").contains(t.front()))
                        c.fautes << etape + QStringLiteral(" : la ligne « %1 » commence par « %2 »").arg(t, t.front());
                }
                continue;
            }
            std::unique_ptr<cadre::FenetreExercice> w = ouvrir_texte(exercice, ecran);
            QVERIFY(w);
            regarder(c, w.get(), ecran, etape, {w->Picture1}, true, QRegularExpression());
        }
        if (!c.fautes.isEmpty())
            QFAIL(qPrintable(c.fautes.mid(0, 10).join(u'\n') + QStringLiteral("\n(%1 fautes)").arg(c.fautes.size())));
    }
    // The text boxes that show the text to be read (the cloze and the
    // function words before their start, the reconstruction, the speed
    // reading) keep a reply's dash with its words and change nothing else:
    // every line of the box as high as the others, whatever dash opens the
    // replies, and a dialogue of " - " or " – " replies scrolls as the same
    // dialogue of " — " replies does (the scroll bar shown or not, as many
    // lines shown). Dialogues of 15 to 30 replies, short ones or longer
    // ones (a text written at the size of a long text), so that one of them
    // just fills the box.
    void boites_lignes_egales_data()
    {
        QTest::addColumn<QString>("exercice");
        QTest::addColumn<QSize>("ecran");
        QTest::addColumn<bool>("longues");
        for (const char *ex : {"closure avant de commencer", "mots outils", "reconstitution", "lecture rapide"})
            for (QSize s : ecrans())
                for (bool longues : {false, true})
                    QTest::addRow("%s, %s, %d x %d", ex, longues ? "texte long" : "texte court", s.width(), s.height())
                        << QString::fromUtf8(ex) << s << longues;
    }
    void boites_lignes_egales()
    {
        QFETCH(QString, exercice);
        QFETCH(QSize, ecran);
        QFETCH(bool, longues);
        DialoguesFactices d;
        auto montrer = [&](const QString &texte, LignesDeBoite &m) {
            poser_texte(ecran, texte);
            HasardPuisSuite hasard(0.5);
            auto [f, boite] = fenetre_a_texte(exercice == QStringLiteral("closure avant de commencer")
                                                  ? QStringLiteral("closure")
                                                  : exercice);
            f->show();
            f->resize(ecran);
            QVERIFY(QTest::qWaitForWindowExposed(f.get()));
            if (auto *r = qobject_cast<saisie::Wrecons *>(f.get()))
                r->cliquer_commencer();
            QCoreApplication::processEvents();
            m = lignes_de_boite(boite);
        };
        int remplies = 0, defilantes = 0;
        for (int n = 15; n <= 30; ++n) {
            // Written at the size the row asks for.
            const QString texte = dialogue_court(n, QStringLiteral("\u2014"), longues);
            if (longues != (cadre::taille_texte_exercice(texte, 1) < 14))
                continue;
            LignesDeBoite cadratin;
            montrer(texte, cadratin);
            if (QTest::currentTestFailed())
                return;
            QVERIFY(!cadratin.hauteurs.isEmpty());
            for (double h : std::as_const(cadratin.hauteurs))
                QCOMPARE(h, cadratin.hauteurs.first());
            remplies += !cadratin.barre;
            defilantes += cadratin.barre;
            for (const QString &tiret : {QStringLiteral("-"), QStringLiteral("\u2013")}) {
                LignesDeBoite m;
                montrer(dialogue_court(n, tiret, longues), m);
                if (QTest::currentTestFailed())
                    return;
                const QString quoi = QStringLiteral("%1 répliques « %2 »").arg(n).arg(tiret);
                for (int i = 0; i < m.hauteurs.size(); ++i)
                    QVERIFY2(m.hauteurs[i] == cadratin.hauteurs.first(),
                             qPrintable(QStringLiteral("%1 : ligne %2 haute de %3, au lieu de %4")
                                            .arg(quoi).arg(i).arg(m.hauteurs[i]).arg(cadratin.hauteurs.first())));
                QVERIFY2(m.hauteurs.size() == cadratin.hauteurs.size(), qPrintable(quoi));
                QVERIFY2(m.barre == cadratin.barre, qPrintable(quoi + QStringLiteral(" : barre de défilement")));
                QVERIFY2(m.maximum == cadratin.maximum, qPrintable(quoi));
                QVERIFY2(m.montrees == cadratin.montrees,
                         qPrintable(QStringLiteral("%1 : %2 lignes montrées, %3 avec « — »")
                                        .arg(quoi).arg(m.montrees).arg(cadratin.montrees)));
            }
        }
        // Some of the dialogues fill the box, the longer ones scroll.
        QVERIFY(remplies > 0);
        QVERIFY(defilantes > 0);
    }

    // A copy out of the text boxes that show the text to be read gives the
    // selected part of a " - " dialogue as it is written, in every form the
    // copy offers: the word joiners that keep a reply's dash with its words
    // stay on the screen. (The mouse's selection, which only a real X
    // display keeps, is tried with the text with errors' X11 tests.)
    void copie_sans_liants_data()
    {
        QTest::addColumn<QString>("exercice");
        for (const char *ex : {"closure", "mots outils", "reconstitution", "lecture rapide"})
            QTest::newRow(ex) << QString::fromUtf8(ex);
    }
    void copie_sans_liants()
    {
        QFETCH(QString, exercice);
        const QSize ecran(1024, 768);
        poser_texte(ecran, dialogue_court(6, QStringLiteral("-")));
        DialoguesFactices d;
        auto [f, boite] = fenetre_a_texte(exercice);
        f->show();
        f->resize(ecran);
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
        const QString montre = boite->toPlainText();
        QVERIFY(montre.contains(plateforme::liant));

        // From the first reply's dash to the middle of the last paragraph,
        // its place in the box found past the joiners before it.
        const QString texte = QString(core::etat().texte_courant).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QCOMPARE(QString(montre).remove(plateforme::liant), texte);
        const qsizetype debut = texte.indexOf(QStringLiteral("- Bonjour"));
        const qsizetype fin = texte.lastIndexOf(QStringLiteral("Oui.")) - 3;
        QVERIFY(debut > 0 && fin > debut);
        auto place = [&montre](qsizetype p) {
            qsizetype i = 0;
            for (qsizetype n = 0; n < p; ++i)
                n += montre[i] != plateforme::liant;
            return int(i);
        };
        QTextCursor c(boite->document());
        c.setPosition(place(debut));
        c.setPosition(place(fin), QTextCursor::KeepAnchor);
        boite->setTextCursor(c);
        const QString attendu = texte.mid(debut, fin - debut);

        // The box's copy, as its keys would ask for it: the exercise
        // windows take every key themselves.
        QClipboard *presse = QGuiApplication::clipboard();
        presse->clear();
        boite->copy();
        const QMimeData *copie = presse->mimeData();
        QVERIFY(copie);
        QCOMPARE(copie->text(), attendu);
        QVERIFY(copie->hasHtml());
        QVERIFY2(!copie->html().contains(plateforme::liant), qPrintable(copie->html()));
        for (const QString &forme : copie->formats())
            QVERIFY2(!QString::fromUtf8(copie->data(forme)).contains(plateforme::liant), qPrintable(forme));
    }

    // The check of the lines shown or printed says what the line rule
    // means: a line may start with a dash that opens a reply ("-Non" after
    // "dit "), not with the hyphen of a joined word (a letter before it in
    // the text); no line ends with a dash whose words start the next one.
    void fautes_de_tirets_data()
    {
        QTest::addColumn<QStringList>("lignes");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("fautes");
        QTest::newRow("réplique collée à son mot en tête de ligne")
            << QStringList{QStringLiteral("Le renard dit "), QStringLiteral("-Non, merci.")}
            << QStringLiteral("Le renard dit -Non, merci.") << 0;
        QTest::newRow("réplique collée, lignes rognées")
            << QStringList{QStringLiteral("Le renard dit"), QStringLiteral("‐Non, merci.")}
            << QStringLiteral("Le renard dit ‐Non, merci.") << 0;
        QTest::newRow("trait d'union en tête de ligne")
            << QStringList{QStringLiteral("Que fais"), QStringLiteral("-tu là ?")}
            << QStringLiteral("Que fais-tu là ?") << 1;
        QTest::newRow("aura-t-il coupé avant -t-il")
            << QStringList{QStringLiteral("Aura"), QStringLiteral("-t-il assez ?")}
            << QStringLiteral("Aura-t-il assez ?") << 1;
        QTest::newRow("trait d'union après un mot caché")
            << QStringList{QStringLiteral("Que ____"), QStringLiteral("-tu là ?")}
            << QStringLiteral("Que fais-tu là ?") << 1;
        QTest::newRow("même mot joint ailleurs, réplique ici")
            << QStringList{QStringLiteral("Oui, dit-il. Et lui "), QStringLiteral("-il dort.")}
            << QStringLiteral("Oui, dit-il. Et lui -il dort.") << 0;
        QTest::newRow("tiret en fin de ligne, ses mots après")
            << QStringList{QStringLiteral("Il dit -"), QStringLiteral("Oui.")} << QStringLiteral("Il dit - Oui.") << 1;
        QTest::newRow("tiret en fin de paragraphe")
            << QStringList{QStringLiteral("Il dit -"), QStringLiteral("Oui.")} << QStringLiteral("Il dit -\r\nOui.") << 0;
    }
    void fautes_de_tirets()
    {
        QFETCH(QStringList, lignes);
        QFETCH(QString, texte);
        QFETCH(int, fautes);
        const QStringList vues = a_la_ligne::fautes_de_tirets(lignes, texte);
        QVERIFY2(vues.size() == fautes, qPrintable(vues.join(u'\n')));
    }

    // The exercises that show the reading text in a text box before their
    // start (cloze, function words, reconstruction, speed reading): the box
    // lies within the window and ends at or above the bottom strip of
    // buttons and counters, its border and scroll bar with it; with a text
    // longer than the box, the last line the box shows is drawn above the
    // strip, not under it.
    void zone_au_dessus_de_la_bande_data()
    {
        lignes_exercices_ecrans({"closure", "mots outils", "reconstitution", "lecture rapide"});
    }
    void zone_au_dessus_de_la_bande()
    {
        QFETCH(QString, exercice);
        QFETCH(QSize, ecran);
        poser_ecran(ecran);
        core::Etat &e = core::etat();
        e.texte_courant = core::preparer_texte(texte_long());
        e.tuteur_coche = false;
        DialoguesFactices d;

        auto [w, texte] = fenetre_a_texte(exercice);
        w->show();
        w->resize(ecran); // maximised over the screen
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QCOMPARE(w->size(), ecran);
        QCoreApplication::processEvents();
        QVERIFY(texte->isVisible());

        const int bande = place_dans(w->Picture1, w.get()).top();
        QVERIFY(w->Picture1->isVisible());
        QCOMPARE(place_dans(w->Picture1, w.get()).bottom(), ecran.height() - 1);

        const QStringList cache = essai::cache_sous_la_bande(texte, w.get(), bande);
        QVERIFY2(cache.isEmpty(), qPrintable(cache.join(u'\n')));
    }
};

QTEST_MAIN(TestTextesDansLEcran)
#include "tst_textes_dans_l_ecran.moc"

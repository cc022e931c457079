/*
 * Reads the current group's instruction file and shows it, under a greeting to the pupil, in a
 * frameless, application-modal, full-screen window with a robot picture, a hand picture and a
 * close button. The constructor sets consigne_affichee to 1. It goes back to 0 through the close
 * button, or through the destructor when the button never ran. Keys are swallowed, a right click
 * on the text shows the protected-text message, and every close is refused until Command1_Click
 * has run; that method then hides the window and deletes it later.
 */
#include "consignes.h"
#include "aide_exo.h"
#include "robot.h"
#include "dialogues_fenetres.h"
#include "liens_principale.h"

#include "core/dialogues.h"
#include "core/etat.h"
#include "core/fichier_groupe.h"

#include "platform/cp1252.h"
#include "platform/dossiers.h"
#include "platform/fichiers_texte.h"

#include <QGuiApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace instructions {

QString chemin_consignes()
{
    const core::Etat &e = core::etat();
    const QString base = core::base_groupe(e.groupe_courant);
    // Only a plain name: the file is looked for in the program folder alone.
    if (base.isEmpty() || !core::refus_nom_fichier(base).isEmpty())
        return QString();
    return plateforme::chemin_sans_casse(e.dossier_programme, base + QStringLiteral(".cns"));
}

QString lire_consignes()
{
    const QString chemin = chemin_consignes();
    QByteArray octets;
    // A missing path or a failed read gives an empty string, just as an empty file does; the
    // caller cannot tell these cases apart.
    if (chemin.isEmpty() || !plateforme::lire_fichier(chemin, octets))
        return QString();
    return plateforme::depuis_cp1252(octets);
}

QString salutation(bool avec_consignes)
{
    const core::Etat &e = core::etat();
    // Builds two lines, each ended by CR LF. The first is txt_bonjour, ", " and the pupil's name;
    // the second is one of two texts chosen by avec_consignes.
    return e.txt_bonjour + QStringLiteral(", ") + e.eleve_courant + QStringLiteral("\r\n")
           + (avec_consignes ? e.txt_voici_les_consignes : e.txt_il_n_y_a_pas_de_consignes) + QStringLiteral("\r\n");
}

} // namespace instructions

namespace {
// CR LF pairs become single line feeds for the Qt widgets; a lone CR is left as it is.
QString pour_widget(QString t) { return t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }
} // namespace

consignes::consignes(QWidget *parent) : QWidget(parent)
{
    core::Etat &e = core::etat();
    setObjectName(QStringLiteral("consignes"));
    // Maximised, no border, no caption, no task bar button.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_DeleteOnClose);
    dialogues_prof::colorer_fond(this, QColor(128, 255, 128));

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignTop);
    QPalette bleu = Label1->palette();
    bleu.setColor(QPalette::WindowText, QColor(0, 0, 255));
    Label1->setPalette(bleu);
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setContextMenuPolicy(Qt::NoContextMenu);
    Dessin1 = new QLabel(this);
    Dessin1->setObjectName(QStringLiteral("Dessin1"));
    Dessin1->setScaledContents(true);
    handbis = new QLabel(this);
    handbis->setObjectName(QStringLiteral("handbis"));
    handbis->setScaledContents(true);
    Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAutoDefault(false);

    m_echelle.ajouter(Label1, 2160, 30, 5580, 570, 12);
    m_echelle.ajouter(Text1, 135, 630, 7950, 4995, 12);
    m_echelle.ajouter(Dessin1, 8190, 210, 1050, 975, 0);
    m_echelle.ajouter(handbis, 8080, 1440, 1200, 555, 0);
    m_echelle.ajouter(Command1, 8280, 2160, 1110, 585, 8.25);
    // 1. Controls scaled; the window takes the whole screen instead of a base size.
    m_echelle.appliquer(this, 0, 0, e.facteur_echelle, core::TraitementPolice::police_interface);
    Dessin1->setPixmap(dessin_robot(true, true, e.facteur_echelle));
    handbis->setPixmap(dessin_main(false, e.facteur_echelle));

    // 2.
    e.consigne_affichee = 1;
    // 4.
    Command1->setText(e.txt_fermer);
    // 3, 5-7.
    const QString texte = instructions::lire_consignes();
    // The greeting follows the content read from the file, so an empty instruction file is
    // announced as no instructions.
    Label1->setText(pour_widget(instructions::salutation(!texte.isEmpty())));
    Text1->setPlainText(pour_widget(texte));
    // 8. (The main window enables its file menu once this window is shown.)
    dialogues_prof::arreter_timer1();

    Text1->installEventFilter(this);
    Text1->viewport()->installEventFilter(this);
    connect(Command1, &QPushButton::clicked, this, &consignes::Command1_Click);
}

consignes::~consignes()
{
    // Closed any other way (end of the program), it is no longer shown.
    if (!m_ferme)
        core::etat().consigne_affichee = 0;
}

consignes *consignes::afficher(QWidget *parent)
{
    auto *w = new consignes(parent);
    // The window is given the primary screen's available area before it is maximised, so it
    // already has the full-screen size if the maximise request is not honoured.
    if (QScreen *ecran = QGuiApplication::primaryScreen())
        w->setGeometry(ecran->availableGeometry());
    w->showMaximized();
    w->activateWindow();
    return w;
}

void consignes::Command1_Click()
{
    // A second click that arrives before the deferred deletion does nothing.
    if (m_ferme)
        return;
    m_ferme = true;
    core::etat().consigne_affichee = 0;
    hide();
    // The window is hidden at once but deleted only when control returns to the event loop, so the
    // click handler that is still running on it finishes safely.
    deleteLater();
}

bool consignes::eventFilter(QObject *o, QEvent *e)
{
    // ShortcutOverride is swallowed as well as KeyPress, so key shortcuts cannot act on the text
    // either. The filter is installed on both Text1 and its viewport.
    if (e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride) {
        // The text cannot be changed: every key is dropped.
        e->accept();
        return true;
    }
    // The context menu is already turned off in the constructor. A right click on the text shows
    // the protected-text box instead, and the press goes no further.
    if (o == Text1->viewport() && e->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(e)->button() == Qt::RightButton) {
        core::boite_message(core::etat().txt_texte_protege);
        return true;
    }
    return QWidget::eventFilter(o, e);
}

// Keys that reach the window itself are dropped too, so Escape and other keys do nothing here.
void consignes::keyPressEvent(QKeyEvent *e) { e->accept(); }

void consignes::closeEvent(QCloseEvent *e)
{
    // A close request from the window manager or from code is accepted only after Command1_Click
    // has set m_ferme; before that it is ignored.
    if (m_ferme)
        e->accept();
    else
        e->ignore();
}

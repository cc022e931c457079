/*
 * Copies built-in French word lists, held as blank-framed UTF-16 constants, into the program-wide
 * state returned by etat(). The articles and pronouns replace liste_mots_outils, and the
 * invariable words are then appended to it. The theme words replace mots_themes, and the 41
 * odd-word-out themes overwrite themes_intrus from index 1. Order matters for liste_mots_outils:
 * mots_outils_articles must run before ajouter_mots_invariables, because it assigns the whole
 * string and would drop the appended words. Each call rebuilds its list from the constants alone,
 * so it can be repeated to restore the built-in content.
 */
#include "listes_integrees.h"
#include "etat.h"

namespace core {

namespace {

// Blank-framed so that " " + word + " " finds a whole word.
const char16_t ARTICLES_PRONOMS[] =
    u" le la les un une des du l' me moi toi je tu te il lui soi nous vous ils elle elles leur nôtre vôtre nôtres vôtres ça ce se rien certains on qui dont ma ta sa ";

// Joined without separators: each piece brings its own blanks.
const char16_t *const INVARIABLES[] = {
    u" de par mais où et donc or ni car parce que quand quoique si ",
    u"à après devant sans dès selon durant chez voilà hors pour voici sous jusque pendant ",
    u"absolument actuellement affectueusement agréablement aisément alentour alors faiblement ",
    u"alternativement amicalement assez attentivement aujourd'hui auparavant auprès ",
    u"ainsi aussi aussitôt autant autrefois autrement avant avec beaucoup bien bientôt ",
    u"brusquement bruyamment cependant certainement chaudement combien comme ",
    u"complètement conformément continuellement cordialement courageusement ",
    u"debout déjà demain depuis dernièrement derrière désormais dessous volontiers vraiment ",
    u"directement doucement également encore enfin énormément ensemble ensuite difficilement ",
    u"entièrement environ prudemment évidemment exactement exprès facilement fièrement ",
    u"finalement fortement franchement gaiement généralement gentiment gravement ",
    u"guère heureusement hier ici immédiatement infiniment jadis jamais joyeusement ",
    u"justement largement légèrement lentement longuement lors maintenant mal ",
    u"malheureusement mieux moins naturellement non nullement ordinairement oui ",
    u"paisiblement parfaitement parfois pas péniblement peu plus plutôt précisément ",
    u"presque principalement probablement profondément proprement puis quelquefois ",
    u"rapidement rarement réellement régulièrement relativement sagement ",
    u"sérieusement sévèrement si silencieusement simplement sitôt soigneusement ",
    u"soudain souvent spécialement subitement successivement tant tard tellement ",
    u"tendrement tôt toujours tout tranquillement très tristement trop vite vivement ",
};

// Family, furniture and sport, each group led by its theme word.
const char16_t MOTS_THEMES[] =
    u" famille grand petit neveu vieillard anniversaire papa bébé mariage oncle parent père garçon cousin fils mari frère filleul enfant grand-mère époux maman femme fille mère soeur tante marraine nièce "
    u"mobilier rideau fauteuil tapis lit tabouret meuble siège canapé chaise étagère armoire commode "
    u"sport football vélo patin match boxe cyclisme rugby ski tennis athlète piscine course lutte gymnastique ";

// Entries 1 to 21 are the easy themes, 22 to 41 the hard ones: the order
// matters. Theme 23 has no closing blank, as it always had.
const char16_t *const THEMES_INTRUS[NOMBRE_THEMES_INTEGRES] = {
    /*  1 */ u" mobilier rideau fauteuil tapis lit tabouret meuble siège canapé chaise étagère armoire commode ",
    /*  2 */ u" chauffage fourneau gaz foyer feu charbon radiateur chaud flamme cendre chaleur chauffer allumer ",
    /*  3 */ u" nourriture aliment beurre bonbon pain jambon dessert gâteau rôti sucre fromage sel chocolat viande friandise crêpe soupe confiture tartine tarte crème ",
    /*  4 */ u" corps cou dos muscle poumon ventre doigt foie estomac front membre menton oeil coeur os visage bras nez pied sang genou gorge lèvre veine barbe bouche moustache main dent oreille poitrine peau jambe yeux ",
    /*  5 */ u" habit pantalon veston soulier complet tricot bonnet manteau gant vêtement pardessus chapeau tablier béret anorak gilet manteau pull-over tee-shirt imperméable chaussure casquette culotte ceinture robe chemise écharpe botte blouse ",
    /*  6 */ u" village clocher hameau mairie quartier trottoir auberge panneau rue ruelle fontaine ",
    /*  7 */ u" paysan cultivateur faucheur champ engrais sillon fermier blé foin laboureur pâturage pré moissonneur tracteur grange moisson charrue culture étable ferme campagne récolte moissonneuse semer faucher labourer ",
    /*  8 */ u" fleur rosier coquelicot muguet bouquet narcisse oeillet myosotis pervenche marguerite jonquille pâquerette rose fleur fleurette tulipe violette primevère jacinthe lilas ",
    /*  9 */ u" fruit raisin cerise poire pomme orange banane pêche noix amande fraise ",
    /* 10 */ u" arbre peuplier arbuste bosquet buisson saule chêne hêtre pin tronc bouleau platane sapin tilleul lierre forestier forêt ",
    /* 11 */ u" chasse fusil chasseur gibier poursuite piste carabine gibecière tirer chasser épauler rater ",
    /* 12 */ u" ferme boeuf porc veau poussin bétail poulain chat lapin cheval chien mouton cochon âne canard poulet coq brebis oie chèvre mule vache poule ",
    /* 13 */ u" fauve chameau ours cerf lion singe loup renard tigre antilope buffle bison ",
    /* 14 */ u" oiseau pinson pigeon rossignol perroquet coucou merle corbeau moineau hibou hirondelle alouette perdrix pie grive chouette mouette ",
    /* 15 */ u" poisson thon hareng saumon sardine sole truite requin brochet maquereau carpe ",
    /* 16 */ u" insecte papillon hanneton frelon moustique araignée fourmi guêpe abeille mouche chenille ",
    /* 17 */ u" métal argent plomb acier zinc platine cuivre fer alliage mercure aluminium bronze ",
    /* 18 */ u" météo éclair flocon brouillard givre nuage orage vent tonnerre tremblement brumeux froid gelée glace averse tempête température giboulée goutte foudre neige brume pluie bise brise temps rosée grêle ",
    /* 19 */ u" jeu ballon cache-cache échec toboggan jouet poupée balle bille balançoire cartes ",
    /* 20 */ u" sport football vélo patin match boxe cyclisme rugby ski tennis athlète piscine course lutte gymnastique ",
    /* 21 */ u" cosmos soleil astre monde univers satellite planète lune étoile astronaute fusée ",
    /* 22 */ u" nombre millier million centaine douzaine dizaine quinzaine huit quarante mille onze cent cinquante six trente sept vingt quatorze quinze seize treize deux trois dix douze quatre ",
    /* 23 */ u" calendrier septembre trimestre novembre saisons février printemps an automne été avril juillet",
    /* 24 */ u" métier menuisier travailleur boucher atelier outil cordonnier meunier boulanger forgeron ouvrier bûcheron ingénieur ",
    /* 25 */ u" commerce marchand prix client magasin étalage vendeur bazar caisse marchandise vente boutique monnaie acheter marchander vendre ",
    /* 26 */ u" poste courrier télégramme facteur timbre envoi pli postal distribution adresse expédition enveloppe distribuer expédier adresser ",
    /* 27 */ u" état président gouvernement ministre maire citoyen député électeur national politique administration nation liberté démocratie élection république gouverner administrer ",
    /* 28 */ u" justice jugement policier tribunal juge avocat plainte amende enquête jury prison ",
    /* 29 */ u" armée drapeau régiment combat général officier sergent colonel commandant canon soldat sabre capitaine militaire médaille arme patrie troupe ",
    /* 30 */ u" sentiment désir amour envie tendresse crainte honte tristesse inquiétude affection émotion mélancolie passion caresse peur ardeur pitié allégresse déception conscience angoisse ",
    /* 31 */ u" défaut mensonge vice voleur menteur orgueil méchant brutal violent moqueur ingrat cruel paresseux jaloux vulgaire violence haine paresse impolitesse ",
    /* 32 */ u" hygiène savon soin entretien bain sain soigneux propre propreté toilette blancheur hygiène nettoyer entretenir laver baigner ",
    /* 33 */ u" médecine infirmier médecin traitement remède docteur hôpital médicament malade plaie fièvre souffrance grippe guérison douleur maladie toux ambulance guérir ",
    /* 34 */ u" mesure mètre centimètre kilomètre kilogramme calcul poids hauteur longueur opération division calculatrice ",
    /* 35 */ u" information communiquer conte roman écrivain journal poème quotidien revue brochure poésie raconter informer ",
    /* 36 */ u" enseignement école crayon manuel professeur bulletin exercice cahier taille-crayon maître tableau instituteur cartable collège feutre stylo récréation maîtresse écriture dictée gomme enseigner ",
    /* 37 */ u" géographie sommet pays volcan désert plaine région contrée vallée grotte colline île montagne ",
    /* 38 */ u" famille grand-père neveu vieillard anniversaire papa bébé mariage oncle parent père garçon cousin fils mari frère filleul enfant grand-mère époux maman femme fille mère soeur tante marraine nièce ",
    /* 39 */ u" château seigneur royaume empereur marquis règne prince roi chevalier duc comte majestueux noble princesse couronne majesté reine ",
    /* 40 */ u" maison domicile grenier parquet volet couloir appartement bâtiment plancher corridor plafond escalier balcon mur salon toit habitation tuile serrure sonnette façade maison porte cheminée cave chambre vitre fenêtre ",
    /* 41 */ u" musique clairon piano tambour musicien concert chanteur chant instrument violon mélodie note trompette chanson flûte guitare basse chanter ",
};

} // namespace

// Assigns rather than appends, so whatever liste_mots_outils held before is discarded, including
// invariables added earlier or words loaded from a file. The string then becomes exactly the
// articles list, starting and ending with a blank.
void mots_outils_articles()
{
    // fromUtf16 with no length reads up to the terminating zero of the array, so accented words
    // such as nôtre and vôtre arrive as their own UTF-16 characters with no code-page conversion.
    etat().liste_mots_outils = QString::fromUtf16(ARTICLES_PRONOMS);
}

// Each call appends all pieces again, so two calls in a row leave every invariable word twice in
// liste_mots_outils; call mots_outils_articles or empty the list in between to avoid that.
void ajouter_mots_invariables()
{
    QString &liste = etat().liste_mots_outils;
    // Pieces are appended in array order. The articles string ends with a blank and the first
    // piece starts with one, so the join reads "... sa  de par ..." with two blanks, which still
    // frames both words. Every later piece begins directly with a word after the previous piece's
    // closing blank, so "... si à après ..." has single blanks. On an emptied list the result
    // still starts with a blank, keeping "de" findable as " de ".
    for (const char16_t *morceau : INVARIABLES)
        liste += QString::fromUtf16(morceau);
}

// Replaces mots_themes whole. The furniture and sport groups repeat themes 1 and 20 of
// THEMES_INTRUS word for word, but as separate constants, so editing one list leaves the other as
// it was.
void mots_themes_aide()
{
    etat().mots_themes = QString::fromUtf16(MOTS_THEMES);
}

// Only entries 1 to 41 are written, from THEMES_INTRUS in order. Themes a file put in those slots
// are overwritten, while entries 0, 42, 43 and any beyond keep their contents.
void listes_themes_intrus()
{
    QStringList &themes = etat().themes_intrus;
    // Grows the list to at least 44 entries so that themes[41] can be assigned by index, since
    // QStringList index assignment needs an existing entry. Example: an empty list gets 44 empty
    // strings appended, while a 50-entry list stays at 50 and is never shrunk.
    while (themes.size() < NOMBRE_THEMES_INTEGRES + 3)
        themes.append(QString());
    // Array index i maps to list index i + 1, so THEMES_INTRUS[0], the furniture theme, lands in
    // themes[1] and THEMES_INTRUS[40], the music theme, in themes[41]; index 0 of the list is
    // never touched here.
    for (int i = 0; i < NOMBRE_THEMES_INTEGRES; ++i)
        themes[i + 1] = QString::fromUtf16(THEMES_INTRUS[i]);
}

} // namespace core

#pragma once
// Scripted answers for the dialog seam, and the record of what was shown.
#include "core/dialogues.h"

#include <QQueue>
#include <QStringList>

#include <functional>

struct DialoguesFactices : core::Dialogues {
    QQueue<int> reponses_oui_non;      // default 1 when empty
    QQueue<QString> saisies;           // default empty
    QQueue<QString> mots_de_passe;     // default empty
    QStringList journal;               // "message:", "oui_non:", "saisie:", "mdp:", "boite:", "alerte:" + text
    QList<core::ImageMessage> images;
    // Runs while each box is up, its line last in the journal: what the
    // other windows show at that moment.
    std::function<void()> a_l_ecran;

    DialoguesFactices() { core::installer_dialogues(this); }
    ~DialoguesFactices() override { core::installer_dialogues(nullptr); }

    void message(const QString &t, core::ImageMessage i, bool) override
    {
        journal << QStringLiteral("message:") + t;
        images << i;
        boite_montree();
    }
    int oui_non(const QString &q, bool) override
    {
        journal << QStringLiteral("oui_non:") + q;
        boite_montree();
        return reponses_oui_non.isEmpty() ? 1 : reponses_oui_non.dequeue();
    }
    QString saisie(const QString &invite) override
    {
        journal << QStringLiteral("saisie:") + invite;
        boite_montree();
        return saisies.isEmpty() ? QString() : saisies.dequeue();
    }
    QString mot_de_passe(const QString &titre) override
    {
        journal << QStringLiteral("mdp:") + titre;
        boite_montree();
        return mots_de_passe.isEmpty() ? QString() : mots_de_passe.dequeue();
    }
    void boite_message(const QString &t) override
    {
        journal << QStringLiteral("boite:") + t;
        boite_montree();
    }
    void boite_alerte(const QString &t) override
    {
        journal << QStringLiteral("alerte:") + t;
        boite_montree();
    }

private:
    void boite_montree()
    {
        if (a_l_ecran)
            a_l_ecran();
    }
};

#pragma once
// Scripted answers for the dialog seam, and the record of what was shown.
#include "core/dialogues.h"

#include <QQueue>
#include <QStringList>

struct DialoguesFactices : core::Dialogues {
    QQueue<int> reponses_oui_non;      // default 1 when empty
    QQueue<QString> saisies;           // default empty
    QQueue<QString> mots_de_passe;     // default empty
    QStringList journal;               // "message:", "oui_non:", "saisie:", "mdp:", "boite:", "alerte:" + text
    QList<core::ImageMessage> images;

    DialoguesFactices() { core::installer_dialogues(this); }
    ~DialoguesFactices() override { core::installer_dialogues(nullptr); }

    void message(const QString &t, core::ImageMessage i, bool) override
    {
        journal << QStringLiteral("message:") + t;
        images << i;
    }
    int oui_non(const QString &q, bool) override
    {
        journal << QStringLiteral("oui_non:") + q;
        return reponses_oui_non.isEmpty() ? 1 : reponses_oui_non.dequeue();
    }
    QString saisie(const QString &invite) override
    {
        journal << QStringLiteral("saisie:") + invite;
        return saisies.isEmpty() ? QString() : saisies.dequeue();
    }
    QString mot_de_passe(const QString &titre) override
    {
        journal << QStringLiteral("mdp:") + titre;
        return mots_de_passe.isEmpty() ? QString() : mots_de_passe.dequeue();
    }
    void boite_message(const QString &t) override { journal << QStringLiteral("boite:") + t; }
    void boite_alerte(const QString &t) override { journal << QStringLiteral("alerte:") + t; }
};

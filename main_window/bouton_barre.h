#pragma once
// One picture of the main window's toolbar: stretched picture, hand cursor
// and a single border while the pointer is over it.
#include <QLabel>

class BoutonBarre : public QLabel
{
    Q_OBJECT
public:
    BoutonBarre(int index, QWidget *parent);
    int index() const { return m_index; }
    bool bordure() const { return m_bordure; }
    void set_bordure(bool b);

signals:
    void clique(int index);
    void survole(int index);

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void enterEvent(QEnterEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    int m_index;
    bool m_bordure = false;
};

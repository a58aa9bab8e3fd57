#ifndef LEFTOVERTEXTS_H
#define LEFTOVERTEXTS_H

// Finds the texts of a widget tree that are still in the other language: a French
// source that the English translation file gives another text (what an English-speaking
// user meets after switching to English), or such an English text after switching back.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSet>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QXmlStreamReader>

class LeftoverTexts
{
public:
    enum Language { French, English };

    // Reads the sources and translations of a .ts file and looks for the texts of one
    // side. A text that is also one of the other side is left out: it is no fault there.
    LeftoverTexts(const QString &tsPath, Language look)
    {
        QFile file(tsPath);
        if (!file.open(QIODevice::ReadOnly))
            return;
        QXmlStreamReader xml(&file);
        QString source;
        QSet<QString> other;
        while (!xml.atEnd()) {
            if (!xml.readNextStartElement())
                continue;
            if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                // A plural message holds its forms in child elements.
                const QString translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                other.insert(look == French ? translation : source);
                if (!translation.isEmpty() && translation != source)
                    m_wrong.insert(look == French ? source : translation);
            }
        }
        for (const QString &text : qAsConst(other))
            m_wrong.remove(text);
    }

    bool isValid() const { return !m_wrong.isEmpty(); }

    // "where: text" for every text of the looked-for side left in the tree of root (root included),
    // its actions and menus, the items of its lists, combo boxes and trees, and the widgets
    // embedded in the scenes of its graphics views (they have no parent widget).
    QStringList in(QWidget *root) const
    {
        QStringList found;
        QList<QWidget *> widgets = root->findChildren<QWidget *>();
        widgets.prepend(root);
        for (int i = 0; i < widgets.size(); ++i) {
            auto *view = qobject_cast<QGraphicsView *>(widgets.at(i));
            if (!view || !view->scene())
                continue;
            for (QGraphicsItem *item : view->scene()->items()) {
                auto *proxy = qgraphicsitem_cast<QGraphicsProxyWidget *>(item);
                if (proxy && proxy->widget() && !widgets.contains(proxy->widget())) {
                    widgets.append(proxy->widget());
                    widgets.append(proxy->widget()->findChildren<QWidget *>());
                }
            }
        }
        for (QWidget *w : qAsConst(widgets)) {
            const QString where = path(w);
            check(found, where + QStringLiteral("/windowTitle"), w->windowTitle());
            check(found, where + QStringLiteral("/toolTip"), w->toolTip());
            check(found, where + QStringLiteral("/whatsThis"), w->whatsThis());
            if (auto *b = qobject_cast<QAbstractButton *>(w))
                check(found, where + QStringLiteral("/text"), b->text());
            if (auto *l = qobject_cast<QLabel *>(w))
                check(found, where + QStringLiteral("/text"), l->text());
            if (auto *g = qobject_cast<QGroupBox *>(w))
                check(found, where + QStringLiteral("/title"), g->title());
            if (auto *e = qobject_cast<QLineEdit *>(w))
                check(found, where + QStringLiteral("/placeholderText"), e->placeholderText());
            if (auto *m = qobject_cast<QMenu *>(w))
                check(found, where + QStringLiteral("/title"), m->title());
            if (auto *t = qobject_cast<QTabWidget *>(w)) {
                for (int i = 0; i < t->count(); ++i) {
                    check(found, where + QStringLiteral("/tab%1").arg(i), t->tabText(i));
                    check(found, where + QStringLiteral("/tabToolTip%1").arg(i), t->tabToolTip(i));
                }
            }
            if (auto *c = qobject_cast<QComboBox *>(w))
                for (int i = 0; i < c->count(); ++i)
                    check(found, where + QStringLiteral("/item%1").arg(i), c->itemText(i));
            if (auto *l = qobject_cast<QListWidget *>(w))
                for (int i = 0; i < l->count(); ++i) {
                    check(found, where + QStringLiteral("/item%1").arg(i), l->item(i)->text());
                    check(found, where + QStringLiteral("/itemToolTip%1").arg(i), l->item(i)->toolTip());
                }
            if (auto *t = qobject_cast<QTreeWidget *>(w))
                for (int i = 0; i < t->topLevelItemCount(); ++i)
                    checkTree(found, where + QStringLiteral("/item%1").arg(i), t->topLevelItem(i));
            if (auto *bar = qobject_cast<QTabBar *>(w))
                if (!qobject_cast<QTabWidget *>(bar->parentWidget()))
                    for (int i = 0; i < bar->count(); ++i)
                        check(found, where + QStringLiteral("/tab%1").arg(i), bar->tabText(i));
            if (auto *h = qobject_cast<QHeaderView *>(w)) {
                if (QAbstractItemModel *model = h->model()) {
                    const int n = h->orientation() == Qt::Horizontal ? model->columnCount() : model->rowCount();
                    for (int i = 0; i < n; ++i)
                        check(found, where + QStringLiteral("/section%1").arg(i),
                              model->headerData(i, h->orientation()).toString());
                }
            }
            for (QAction *a : w->actions()) {
                const QString at = where + QStringLiteral("/action:") + a->objectName();
                check(found, at + QStringLiteral("/text"), a->text());
                check(found, at + QStringLiteral("/toolTip"), a->toolTip());
                check(found, at + QStringLiteral("/iconText"), a->iconText());
            }
        }
        found.removeDuplicates();
        return found;
    }

private:
    static QString path(QObject *o)
    {
        QStringList names;
        for (; o; o = o->parent())
            names.prepend(o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className())
                                                    : o->objectName());
        return names.join(QLatin1Char('/'));
    }

    void check(QStringList &found, const QString &where, const QString &text) const
    {
        if (!text.isEmpty() && m_wrong.contains(text))
            found << where + QStringLiteral(": ") + text;
    }

    void checkTree(QStringList &found, const QString &where, const QTreeWidgetItem *item) const
    {
        for (int c = 0; c < item->columnCount(); ++c) {
            check(found, where + QStringLiteral("/column%1").arg(c), item->text(c));
            check(found, where + QStringLiteral("/toolTip%1").arg(c), item->toolTip(c));
        }
        for (int i = 0; i < item->childCount(); ++i)
            checkTree(found, where + QStringLiteral("/%1").arg(i), item->child(i));
    }

    QSet<QString> m_wrong;
};

#endif // LEFTOVERTEXTS_H

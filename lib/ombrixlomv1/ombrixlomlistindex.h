#ifndef OMBRIXLOMLISTINDEX_H
#define OMBRIXLOMLISTINDEX_H

#include <QList>
#include <QMultiHash>
#include <QString>

// A hashed look-up beside a list of distinct values that grows at its end: a read appends
// thousands of texts or cards, each refused when already there, and a linear search per
// append made that quadratic. The index follows the appends made through it; a list changed
// in any other way (cleared, replaced, shortened) is noticed by its size or its storage, and
// the index is then built again from the list, which stays the one place of the values.
// Whoever replaces a list wholesale calls clear(): a new list of the same size may reuse the
// old storage.
template <typename T, uint (*Hash)(const T &)>
class OmbrixLOMListIndex
{
public:
    bool contains(const QList<T> &list, const T &value)
    {
        sync(list);
        const uint h = Hash(value);
        for (auto it = m_positions.constFind(h); it != m_positions.constEnd() && it.key() == h; ++it)
            if (list.at(it.value()) == value)
                return true;
        return false;
    }

    // Appends the value unless the list holds an equal one; false when it was there.
    bool appendUnique(QList<T> &list, const T &value)
    {
        if (contains(list, value))
            return false;
        list.append(value);
        m_positions.insert(Hash(value), list.size() - 1);
        remember(list);
        return true;
    }

    void clear()
    {
        m_positions.clear();
        m_size = 0;
        m_first = nullptr;
        m_last = T();
    }

private:
    void sync(const QList<T> &list)
    {
        if (list.size() == m_size && (list.isEmpty() || (&list.at(0) == m_first && list.last() == m_last)))
            return;
        m_positions.clear();
        m_positions.reserve(list.size());
        for (int i = 0; i < list.size(); ++i)
            m_positions.insert(Hash(list.at(i)), i);
        remember(list);
    }

    void remember(const QList<T> &list)
    {
        m_size = list.size();
        m_first = list.isEmpty() ? nullptr : &list.at(0);
        m_last = list.isEmpty() ? T() : list.last();
    }

    QMultiHash<uint, int> m_positions;
    int m_size = 0;
    const T *m_first = nullptr;
    T m_last;
};

inline uint obxLOMtextHash(const QString &text)
{
    return qHash(text);
}
typedef OmbrixLOMListIndex<QString, obxLOMtextHash> OmbrixLOMTextIndex;

#endif // OMBRIXLOMLISTINDEX_H

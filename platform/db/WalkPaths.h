// The paths of one hierarchical walk (CONNECT BY), kept to find loops. A path is the set of rows from a
// root down to a row; a child's path is its parent's extended by the child, and both stay usable, since a
// row's other children extend the same path. The sets share what they have in common (persistent binary
// tries on a mix of the row's id), so extending a path and finding a row on it cost about the logarithm
// of its length, never a copy of it: a walk's cost grows with the rows it walks.
#pragma once

#include <QtGlobal>

#include <optional>
#include <vector>

namespace zelta::sql::functions {

class WalkPaths
{
public:
    WalkPaths();

    // The path of a root row: the row alone.
    qint64 root(qint64 row);
    // `path` extended by `row`; nothing when `row` is on it already: a loop.
    std::optional<qint64> extended(qint64 path, qint64 row);
    // Whether `path` is one of these paths (a path of another walk is not).
    bool holds(qint64 path) const;

private:
    struct Node
    {
        quint64 key = 0;               // a leaf's row, mixed
        qint32 children[2] = {-1, -1}; // both -1: a leaf
    };
    static constexpr qint32 kPresent = -2;

    qint32 add(const Node &node);
    qint32 insert(qint32 node, quint64 key, int bit);
    qint32 split(qint32 leaf, quint64 leafKey, quint64 key, int bit);
    qint64 handle(qint32 node) const { return (m_walk << 32) | node; }

    qint64 m_walk; // tells this walk's handles from another's
    std::vector<Node> m_nodes;
};

} // namespace zelta::sql::functions

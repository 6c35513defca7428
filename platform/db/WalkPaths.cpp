#include "platform/db/WalkPaths.h"

#include "platform/db/DatabaseError.h"

#include <atomic>

namespace zelta::sql::functions {

namespace {

// A bijection of 64-bit values (splitmix64's finaliser): distinct rows get distinct keys, and the keys'
// bits spread evenly, so a trie of n rows is about log2(n) levels deep whatever the ids.
quint64 mix(qint64 row)
{
    quint64 x = quint64(row);
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

int bitOf(quint64 key, int bit)
{
    return int((key >> bit) & 1U);
}

std::atomic<qint64> nextWalk{1};

} // namespace

WalkPaths::WalkPaths() : m_walk(nextWalk.fetch_add(1) & 0x7fffffff) {}

qint64 WalkPaths::root(qint64 row)
{
    Node leaf;
    leaf.key = mix(row);
    return handle(add(leaf));
}

std::optional<qint64> WalkPaths::extended(qint64 path, qint64 row)
{
    const qint32 node = insert(qint32(path & 0xffffffff), mix(row), 0);
    if (node == kPresent)
        return std::nullopt;
    return handle(node);
}

bool WalkPaths::holds(qint64 path) const
{
    return (path >> 32) == m_walk && (path & 0xffffffff) < qint64(m_nodes.size());
}

qint32 WalkPaths::add(const Node &node)
{
    if (m_nodes.size() >= size_t(0x7fffffff))
        throw db::DatabaseError(0, QStringLiteral("CONNECT BY walk too large"));
    m_nodes.push_back(node);
    return qint32(m_nodes.size() - 1);
}

// The trie under `node` with `key` added, as new nodes along one branch; the nodes it passes stay as they
// are for the paths that hold them.
qint32 WalkPaths::insert(qint32 node, quint64 key, int bit)
{
    const Node current = m_nodes[size_t(node)];
    if (current.children[0] < 0 && current.children[1] < 0) {
        if (current.key == key)
            return kPresent;
        return split(node, current.key, key, bit);
    }
    const int side = bitOf(key, bit);
    qint32 child = -1;
    if (current.children[side] < 0) {
        Node leaf;
        leaf.key = key;
        child = add(leaf);
    } else {
        child = insert(current.children[side], key, bit + 1);
        if (child == kPresent)
            return kPresent;
    }
    Node copy = current;
    copy.children[side] = child;
    return add(copy);
}

// A branch holding the leaf and a new leaf for `key`, down to the first bit where their keys differ
// (distinct keys differ somewhere in their 64 bits).
qint32 WalkPaths::split(qint32 leaf, quint64 leafKey, quint64 key, int bit)
{
    Node branch;
    const int leafSide = bitOf(leafKey, bit);
    if (leafSide != bitOf(key, bit)) {
        Node added;
        added.key = key;
        branch.children[leafSide] = leaf;
        branch.children[1 - leafSide] = add(added);
    } else {
        branch.children[leafSide] = split(leaf, leafKey, key, bit + 1);
    }
    return add(branch);
}

} // namespace zelta::sql::functions

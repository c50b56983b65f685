/*
 * Reads an SVG document once as a stream, without building a tree, and returns the first reason
 * found to refuse it. The limits on size, entities, element count and depth stop the reading
 * early. Meanwhile it notes which ids are referred to from within each element that has an id, and
 * hasCycle() examines that graph once the whole document has been read.
 */
#include "svgscreen.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QXmlStreamReader>

namespace {

// Far beyond any picture the card draws, far below what would strain the renderer.
constexpr int maxDepth = 64;
constexpr int maxElements = 10'000;

// `uses` maps each element id to the ids its subtree refers to through <use>. Peels off ids
// that nothing unresolved refers to; whatever cannot be peeled off lies on a cycle.
bool hasCycle(const QHash<QString, QSet<QString>> &uses)
{
    QHash<QString, int> referrers;
    for (const QSet<QString> &targets : uses)
        for (const QString &target : targets)
            if (uses.contains(target))
                ++referrers[target];
    QList<QString> free;
    for (auto it = uses.cbegin(); it != uses.cend(); ++it)
        if (!referrers.value(it.key()))
            free.append(it.key());
    // If a uses b and b uses c, a starts free and releases b, then c: 3 of 3 are peeled. If a and
    // b use each other, neither starts free, 0 of 2 are peeled, and that is a cycle.
    qsizetype peeled = 0;
    while (!free.isEmpty()) {
        const QString id = free.takeLast();
        ++peeled;
        for (const QString &target : uses.value(id))
            if (uses.contains(target) && --referrers[target] == 0)
                free.append(target);
    }
    return peeled < uses.size();
}

QString useTarget(const QXmlStreamAttributes &attributes)
{
    QStringView href =
        attributes.value(QStringLiteral("http://www.w3.org/1999/xlink"), QStringLiteral("href"));
    if (href.isEmpty())
        href = attributes.value(QStringLiteral("href"));
    // Only references within the document, such as "#a", matter here; others give an empty target,
    // which the caller ignores.
    return href.startsWith(u'#') ? href.mid(1).toString() : QString();
}

} // namespace

QString svgRefusal(const QByteArray &document)
{
    if (document.size() > maxSvgBytes)
        return QStringLiteral("larger than 1 MiB");

    QXmlStreamReader reader(document);
    QList<QString> openIds; // ids of the open elements, innermost last; empty for none
    QHash<QString, QSet<QString>> uses;
    int elements = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            if (!reader.entityDeclarations().isEmpty())
                return QStringLiteral("declares entities");
            break;
        case QXmlStreamReader::StartElement: {
            if (++elements > maxElements)
                return QStringLiteral("has more than %1 elements").arg(maxElements);
            // Tested before the element is added, so 64 open elements are allowed and the 65th is
            // refused.
            if (openIds.size() == maxDepth)
                return QStringLiteral("nests deeper than %1 elements").arg(maxDepth);
            const QXmlStreamAttributes attributes = reader.attributes();
            const QString id = attributes.value(QStringLiteral("id")).toString();
            // Indexing alone enters the id with an empty set, so hasCycle() knows it exists even
            // if nothing under it refers elsewhere.
            if (!id.isEmpty())
                uses[id];
            openIds.append(id);
            if (reader.name() == QStringLiteral("use")) {
                const QString target = useTarget(attributes);
                // Drawing an element draws what lies inside it, so the reference counts for each
                // open ancestor with an id. A group "a" holding a reference to "#a" thus refers to
                // itself.
                for (const QString &open : std::as_const(openIds))
                    if (!open.isEmpty() && !target.isEmpty())
                        uses[open].insert(target);
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            openIds.removeLast();
            break;
        default:
            break;
        }
    }
    // An error also ends the loop, leaving the graph incomplete, so it is reported before cycles
    // are looked for.
    if (reader.hasError())
        return QStringLiteral("is not well-formed XML: %1").arg(reader.errorString());
    if (hasCycle(uses))
        return QStringLiteral("refers to itself through <use>");
    return {};
}

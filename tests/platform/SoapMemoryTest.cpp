// Objects of a read-back copy or of a document read share blocks of memory: a piece taken
// out of one must outlive it, whatever copies are made and freed after.
#include "platform/soap/SoapRuntime.h"

#include <gtest/gtest.h>

namespace SoapMemoryTestUnit {

std::unique_ptr<TSoapObject> NewItem();
std::unique_ptr<TSoapObject> NewList();

const TSoapType& ItemType()
{
    static const TSoapType type = [] {
        TSoapType t;
        t.Name = "MemoryItem";
        t.Create = &NewItem;
        TSoapElement name;
        name.Name = "Name";
        t.Elements = {name};
        return t;
    }();
    return type;
}

const TSoapType& ListType()
{
    static const TSoapType type = [] {
        TSoapType t;
        t.Name = "MemoryList";
        t.Create = &NewList;
        TSoapElement items;
        items.Name = "Item";
        items.Kind = TSoapKind::List;
        items.Optional = true;
        items.ItemType = &ItemType();
        t.Elements = {items};
        return t;
    }();
    return type;
}

std::unique_ptr<TSoapObject> NewItem() { return std::make_unique<TSoapObject>(ItemType()); }
std::unique_ptr<TSoapObject> NewList() { return std::make_unique<TSoapObject>(ListType()); }

// Enough items for the copy to take several blocks.
std::unique_ptr<TSoapObject> ListOf(int count, const QString& prefix)
{
    std::unique_ptr<TSoapObject> list = NewList();
    for (int i = 0; i < count; ++i)
        list->AppendItem("Item").SetText("Name", prefix + QString::number(i));
    return list;
}

} // namespace SoapMemoryTestUnit

TEST(SoapMemory, PiecesTakenFromACopyOutliveItAndLaterCopies)
{
    using namespace SoapMemoryTestUnit;
    constexpr int count = 5000;
    std::unique_ptr<TSoapObject> first;
    std::unique_ptr<TSoapObject> last;
    {
        std::unique_ptr<TSoapObject> copy = CopyAsReadBack(*ListOf(count, QStringLiteral("a")));
        ASSERT_TRUE(copy);
        ASSERT_EQ(copy->ItemCount("Item"), count);
        auto& items = copy->Value(0).Items;
        first = std::move(items.front());
        last = std::move(items.back());
    }
    // Later copies and objects made outside any copy take memory freed meanwhile.
    std::unique_ptr<TSoapObject> other = CopyAsReadBack(*ListOf(count, QStringLiteral("b")));
    std::unique_ptr<TSoapObject> plain = ListOf(count, QStringLiteral("c"));
    ASSERT_TRUE(other);
    EXPECT_EQ(first->GetText("Name"), QStringLiteral("a0"));
    EXPECT_EQ(last->GetText("Name"), QStringLiteral("a") + QString::number(count - 1));
    EXPECT_EQ(other->ItemAt("Item", count - 1).GetText("Name"), QStringLiteral("b") + QString::number(count - 1));
    EXPECT_EQ(plain->ItemAt("Item", 0).GetText("Name"), QStringLiteral("c0"));
    // A piece moved from a copy into an object made outside one is freed with it.
    plain->Value(0).Items.front() = std::move(first);
    plain.reset();
    last.reset();
    EXPECT_EQ(other->ItemAt("Item", 0).GetText("Name"), QStringLiteral("b0"));
}

// A document read as a whole builds its objects from blocks too: an object taken out of
// it lives on after it.
TEST(SoapMemory, PiecesTakenFromAReadDocumentOutliveIt)
{
    using namespace SoapMemoryTestUnit;
    constexpr int count = 5000;
    const QByteArray text = WriteSoapDocument(*ListOf(count, QStringLiteral("r")), "Root", "urn:m", "urn:m");
    std::unique_ptr<TSoapObject> first;
    {
        std::unique_ptr<TSoapObject> read = NewList();
        ReadSoapDocument(text, *read);
        ASSERT_EQ(read->ItemCount("Item"), count);
        first = std::move(read->Value(0).Items.front());
    }
    std::unique_ptr<TSoapObject> later = ListOf(count, QStringLiteral("l"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetText("Name"), QStringLiteral("r0"));
    EXPECT_EQ(later->ItemAt("Item", count - 1).GetText("Name"), QStringLiteral("l") + QString::number(count - 1));
}

/*
 * Builds and keeps the two navigator models, one for the interview and one for CGT. GetInstance
 * creates a model on first use, and its CreateTopicsAndItems picks the menu resource that
 * LoadTopicsAndItems turns into topics with their items. The model owns all entries and hands out
 * plain pointers to them. Screens find their entry with LocateItemByScreenId and mark it with
 * SelectItem, which keeps the marks to one entry and its topic.
 */
#include "shell/NavigatorTopics.h"

#include "QarnFramework/Common/RunTime.h"

namespace NavigatorTopicsUnit {

// Quotes inside the text are doubled, so it's becomes 'it''s' and the end of the value stays
// recognisable.
QString Quoted(const QString& text)
{
    QString doubled = text;
    doubled.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + doubled + QLatin1Char('\'');
}

QString BoolText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// The models live until the program ends; the interview's goes first.
struct TModels {
    std::unique_ptr<TQarnNavigatorData> qarn;
    std::unique_ptr<TCGTNavigatorData> cgt;
    // Members would otherwise be destroyed in reverse order of declaration, the CGT model first;
    // the explicit resets turn that round.
    ~TModels()
    {
        qarn.reset();
        cgt.reset();
    }
};

// A local static is built on the first call, so the models do not depend on the order in which
// other static objects start.
TModels& Models()
{
    static TModels models;
    return models;
}

} // namespace NavigatorTopicsUnit

// Resource model ------------------------------------------------------------------------

std::unique_ptr<TUISection> TMenuItemNavigator::NewSubItem() const
{
    return std::make_unique<TMenuItemNavigator>();
}

TMenuNavigator::TMenuNavigator(TMenuItemType itemType)
{
    // Runs inside the constructor, so virtual calls made on this object during the load reach the
    // overrides of this class and not those of a class derived from it.
    TUISections::LoadMenuFromResource(ResourceName(itemType), *this, nullptr);
}

QString TMenuNavigator::ResourceName(TMenuItemType itemType)
{
    // Every type other than mitCGT gets the interview's resource.
    return itemType == mitCGT ? QStringLiteral("UINavigatorCGT") : QStringLiteral("UINavigatorQarn");
}

std::unique_ptr<TUISection> TMenuNavigator::NewItem() const
{
    return std::make_unique<TMenuItemNavigator>();
}

// Singleton -----------------------------------------------------------------------------

TSingleton::TSingleton()
{
    throw ENavigatorConstruction(InstanceOnlyText(QStringLiteral("TSingleton")));
}

QString TSingleton::InstanceOnlyText(const QString& className)
{
    return QStringLiteral("Access class ") + className + QStringLiteral("via Instance only");
}

// Entries -------------------------------------------------------------------------------

TNavigatorItem::TNavigatorItem(const QString& questionNumber, int screenId, const QString& caption)
    : fQuestionNumber(questionNumber), fCaption(caption), fScreenId(screenId)
{
}

// Throws for every caller; an entry can only be made with its number, page and caption.
TNavigatorItem::TNavigatorItem()
{
    throw ENavigatorConstruction(ParameterisedOnlyText(QStringLiteral("TNavigatorItem")));
}

QString TNavigatorItem::ParameterisedOnlyText(const QString& className)
{
    return QStringLiteral("Use paramaterised constructor for %1.Create only").arg(className);
}

QString TNavigatorItem::GetAsString() const
{
    namespace U = NavigatorTopicsUnit;
    // All five values go into one arg call, so a caption that itself contains %1 is not taken for
    // a placeholder.
    return QStringLiteral("fQuestionNumber: %1; fCaption: %2; fScreenId: %3; fEnabled: %4; fSelected: %5")
        .arg(U::Quoted(fQuestionNumber), U::Quoted(fCaption), QString::number(fScreenId), U::BoolText(fEnabled),
             U::BoolText(fSelected));
}

TNavigatorTopic::TNavigatorTopic(const QString& questionNumber, int screenId, const QString& caption)
    : TNavigatorItem(questionNumber, screenId, caption)
{
}

// Uses the base constructor with parameters because the default one would throw first, with the
// name TNavigatorItem in its text.
TNavigatorTopic::TNavigatorTopic() : TNavigatorItem(QString(), 0, QString())
{
    throw ENavigatorConstruction(ParameterisedOnlyText(QStringLiteral("TNavigatorTopic")));
}

// Returns the index of the new item. Caption and page stand in the opposite order to the
// constructor of TNavigatorItem.
int TNavigatorTopic::AddItem(const QString& questionNumber, const QString& caption, int screenId)
{
    fItems.push_back(std::make_unique<TNavigatorItem>(questionNumber, screenId, caption));
    return itemCount() - 1;
}

bool TNavigatorTopic::hasSelectedItem() const
{
    for (const auto& item : fItems) {
        if (item->isSelected())
            return true;
    }
    return false;
}

// Compares addresses, not contents: an equal entry elsewhere does not count, and neither does the
// topic itself.
bool TNavigatorTopic::ContainsItem(const TNavigatorItem* item) const
{
    for (const auto& own : fItems) {
        if (own.get() == item)
            return true;
    }
    return false;
}

QString TNavigatorTopic::GetAsString() const
{
    return QStringLiteral("(%1); fItems: (Count: %2)").arg(TNavigatorItem::GetAsString()).arg(itemCount());
}

// Model ---------------------------------------------------------------------------------

TNavigatorTopic* TCustomNavigatorData::AddTopic(const QString& topicName, int screenId)
{
    // Topics carry no question number. Each is allocated on its own, so the returned pointer stays
    // valid as more are added, until Clear or the end of the model.
    fTopics.push_back(std::make_unique<TNavigatorTopic>(QString(), screenId, topicName));
    return fTopics.back().get();
}

// Destroys the items along with their topics; pointers obtained earlier are invalid afterwards.
void TCustomNavigatorData::Clear()
{
    fTopics.clear();
}

void TCustomNavigatorData::EnableAll(bool value)
{
    for (const auto& topic : fTopics) {
        topic->setEnabled(value);
        for (int i = 0; i < topic->itemCount(); ++i)
            topic->GetItem(i)->setEnabled(value);
    }
}

void TCustomNavigatorData::SelectAll(bool value)
{
    for (const auto& topic : fTopics) {
        topic->SetSelected(value);
        for (int i = 0; i < topic->itemCount(); ++i)
            topic->GetItem(i)->SetSelected(value);
    }
}

// Appends to whatever topics are already there. Only two levels are read: the menu's entries
// become topics and their direct children become items.
void TCustomNavigatorData::LoadTopicsAndItems(TMenuItemType itemType)
{
    const TMenuNavigator menu(itemType);
    for (int i = 0; i < menu.Count(); ++i) {
        const TMenuItemNavigator* entry = menu.Items(i);
        TNavigatorTopic* topic = AddTopic(entry->Caption(), StrToInt(entry->PageIndex()));
        for (int j = 0; j < entry->Count(); ++j) {
            const TMenuItemNavigator* sub = entry->Items(j);
            topic->AddItem(sub->ItemNumber(), sub->Caption(), StrToInt(sub->PageIndex()));
        }
    }
}

// Finds the entry with the highest page not above the one asked for. With entries 310, 350 and
// 390, page 355 picks 350.
TNavigatorItem* TCustomNavigatorData::LocateItemByScreenId(int screenId) const
{
    int bestPage = 0;
    TNavigatorItem* best = nullptr;
    const auto consider = [&](TNavigatorItem* entry) {
        // The strict comparison lets the first of several entries with the same page win, a topic
        // before its items, which matches the order of the tree search. Pages of 0 or below are
        // never chosen.
        if (entry->screenId() > bestPage && entry->screenId() <= screenId) {
            bestPage = entry->screenId();
            best = entry;
        }
    };
    for (const auto& topic : fTopics) {
        consider(topic.get());
        for (int i = 0; i < topic->itemCount(); ++i)
            consider(topic->GetItem(i));
    }
    // Keeps a page from borrowing the entry of another question: for page 420 with 390 as the
    // nearest entry, 420 / 100 is 4, and 390 is returned only if its question is 4 as well.
    if (best && best->question() != screenId / 100)
        return nullptr;
    return best;
}

// Gives null for a null item and for a topic, since topics are not among their own items.
TNavigatorTopic* TCustomNavigatorData::LocateTopicForItem(const TNavigatorItem* item) const
{
    TNavigatorTopic* found = nullptr;
    for (const auto& topic : fTopics) {
        if (topic->ContainsItem(item))
            found = topic.get();
    }
    return found;
}

// Null just clears all marks. For a topic the lookup below finds nothing, so only the topic itself
// is marked.
void TCustomNavigatorData::SelectItem(TNavigatorItem* item)
{
    SelectAll(false);
    if (!item)
        return;
    item->SetSelected(true);
    if (TNavigatorTopic* topic = LocateTopicForItem(item))
        topic->SetSelected(true);
}

// The two models ------------------------------------------------------------------------

TQarnNavigatorData::TQarnNavigatorData() : TCustomNavigatorData(TCreateInstance{})
{
    throw ENavigatorConstruction(InstanceOnlyText(QStringLiteral("TQarnNavigatorData")));
}

// If creation throws, the slot stays empty and the next call tries again.
TQarnNavigatorData* TQarnNavigatorData::GetInstance()
{
    auto& instance = NavigatorTopicsUnit::Models().qarn;
    if (!instance)
        instance = CreateInstance<TQarnNavigatorData>();
    return instance.get();
}

// Pointers from GetInstance dangle after this, including one a navigation pane still shows; the
// next GetInstance builds a new model with no marks carried over.
void TQarnNavigatorData::ReleaseInstance()
{
    NavigatorTopicsUnit::Models().qarn.reset();
}

void TQarnNavigatorData::CreateTopicsAndItems()
{
    LoadTopicsAndItems(mitQarn);
}

// The tag picks a base constructor that takes it, so the exception raised here carries the name of
// this class.
TCGTNavigatorData::TCGTNavigatorData() : TCustomNavigatorData(TCreateInstance{})
{
    throw ENavigatorConstruction(InstanceOnlyText(QStringLiteral("TCGTNavigatorData")));
}

TCGTNavigatorData* TCGTNavigatorData::GetInstance()
{
    auto& instance = NavigatorTopicsUnit::Models().cgt;
    if (!instance)
        instance = CreateInstance<TCGTNavigatorData>();
    return instance.get();
}

// Leaves the interview model alone; the two are created and released independently.
void TCGTNavigatorData::ReleaseInstance()
{
    NavigatorTopicsUnit::Models().cgt.reset();
}

void TCGTNavigatorData::CreateTopicsAndItems()
{
    LoadTopicsAndItems(mitCGT);
}

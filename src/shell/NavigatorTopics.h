// The navigator's content: the sections of the return as topics with their items, read
// from the two navigator resources (the interview and the capital gains module), one
// shared model of each, and the lookup of the entry that belongs to a shown page.
#pragma once

#include "shell/UISections.h"

#include <QtCore/QString>

#include <memory>
#include <stdexcept>
#include <vector>

// Raised by the constructors that must not be used directly.
class ENavigatorConstruction : public std::runtime_error {
public:
    explicit ENavigatorConstruction(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString Message() const { return QString::fromStdString(what()); }
};

// Which navigator resource a model reads.
enum TMenuItemType { mitQarn, mitCGT };

// A navigator topic as read from the resource; its sub-sections are the topic's items.
class TMenuItemNavigator : public TUISection {
public:
    TMenuItemNavigator* Items(int index) const { return static_cast<TMenuItemNavigator*>(GetSubItem(index)); }

protected:
    std::unique_ptr<TUISection> NewSubItem() const override;
};

// The topics of one navigator resource, captions and pages taken from "UISections".
class TMenuNavigator : public TUISectionCollection {
public:
    explicit TMenuNavigator(TMenuItemType itemType);
    TMenuItemNavigator* Items(int index) const { return static_cast<TMenuItemNavigator*>(TUISectionCollection::Items(index)); }

    static QString ResourceName(TMenuItemType itemType);

protected:
    std::unique_ptr<TUISection> NewItem() const override;
};

// Classes that exist once and are reached only through their Instance. Their public
// constructor always raises; the instance is made through a tag only Instance holds.
class TSingleton {
public:
    // Raises "Access class TSingletonvia Instance only".
    TSingleton();
    virtual ~TSingleton() = default;
    TSingleton(const TSingleton&) = delete;
    TSingleton& operator=(const TSingleton&) = delete;

    // The message of the plain constructor of the named class.
    static QString InstanceOnlyText(const QString& className);

protected:
    struct TCreateInstance {};
    explicit TSingleton(TCreateInstance) {}
};

// One navigator entry: a topic or an item.
class TNavigatorItem {
public:
    TNavigatorItem(const QString& questionNumber, int screenId, const QString& caption);
    // Raises "Use paramaterised constructor for TNavigatorItem.Create only".
    TNavigatorItem();
    virtual ~TNavigatorItem() = default;
    TNavigatorItem(const TNavigatorItem&) = delete;
    TNavigatorItem& operator=(const TNavigatorItem&) = delete;

    const QString& questionNumber() const { return fQuestionNumber; }
    const QString& caption() const { return fCaption; }
    int screenId() const { return fScreenId; }
    bool enabled() const { return fEnabled; }
    void setEnabled(bool value) { fEnabled = value; }
    // The question the entry's page belongs to.
    int question() const { return fScreenId / 100; }
    bool isSelected() const { return fSelected; }
    void SetSelected(bool value) { fSelected = value; }
    QString asString() const { return GetAsString(); }

    static QString ParameterisedOnlyText(const QString& className);

protected:
    virtual QString GetAsString() const;

private:
    QString fQuestionNumber;
    QString fCaption;
    int fScreenId = 0;
    bool fEnabled = true;
    bool fSelected = false;
};

class TNavigatorTopic : public TNavigatorItem {
public:
    TNavigatorTopic(const QString& questionNumber, int screenId, const QString& caption);
    // Raises "Use paramaterised constructor for TNavigatorTopic.Create only".
    TNavigatorTopic();

    // Appends an item; answers its index.
    int AddItem(const QString& questionNumber, const QString& caption, int screenId);
    TNavigatorItem* GetItem(int index) const { return fItems.at(static_cast<size_t>(index)).get(); }
    int itemCount() const { return static_cast<int>(fItems.size()); }
    bool hasItems() const { return !fItems.empty(); }
    bool hasSelectedItem() const;
    // The item is one of this topic's (the same object).
    bool ContainsItem(const TNavigatorItem* item) const;

protected:
    QString GetAsString() const override;

private:
    std::vector<std::unique_ptr<TNavigatorItem>> fItems;
};

// One navigator model. The concrete models are singletons: Instance on the class.
class TCustomNavigatorData : public TSingleton {
public:
    int topicCount() const { return static_cast<int>(fTopics.size()); }
    TNavigatorTopic* GetTopic(int index) const { return fTopics.at(static_cast<size_t>(index)).get(); }
    // Appends a topic with no question number, the page and the name as caption.
    TNavigatorTopic* AddTopic(const QString& topicName, int screenId);
    void Clear();
    void EnableAll(bool value);
    // Reads the resource of the type; a non-numeric page raises EConvertError.
    void LoadTopicsAndItems(TMenuItemType itemType);
    // The entry that stands for the page: the one with the greatest page not above it
    // (first in walking order on a tie), but only when it is of the page's question.
    TNavigatorItem* LocateItemByScreenId(int screenId) const;
    // The topic holding the item; nullptr for a topic or a foreign item.
    TNavigatorTopic* LocateTopicForItem(const TNavigatorItem* item) const;
    void SelectAll(bool value);
    // The entry alone is selected, with its topic.
    void SelectItem(TNavigatorItem* item);

protected:
    using TSingleton::TSingleton;
    virtual void CreateTopicsAndItems() = 0;

    // Builds a model of class T: the real construction, then its topics.
    template <class T>
    static std::unique_ptr<T> CreateInstance()
    {
        std::unique_ptr<T> instance(new T(TCreateInstance{}));
        instance->CreateTopicsAndItems();
        return instance;
    }

private:
    std::vector<std::unique_ptr<TNavigatorTopic>> fTopics;
};

// The navigator of the interview.
class TQarnNavigatorData final : public TCustomNavigatorData {
public:
    // Raises "Access class TQarnNavigatorDatavia Instance only".
    TQarnNavigatorData();
    static TQarnNavigatorData* Instance() { return GetInstance(); }
    static TQarnNavigatorData* GetInstance();
    static void ReleaseInstance();

protected:
    explicit TQarnNavigatorData(TCreateInstance tag) : TCustomNavigatorData(tag) {}
    void CreateTopicsAndItems() override;

private:
    friend class TCustomNavigatorData;
};

// The navigator of the capital gains module.
class TCGTNavigatorData final : public TCustomNavigatorData {
public:
    // Raises "Access class TCGTNavigatorDatavia Instance only".
    TCGTNavigatorData();
    static TCGTNavigatorData* Instance() { return GetInstance(); }
    static TCGTNavigatorData* GetInstance();
    static void ReleaseInstance();

protected:
    explicit TCGTNavigatorData(TCreateInstance tag) : TCustomNavigatorData(tag) {}
    void CreateTopicsAndItems() override;

private:
    friend class TCustomNavigatorData;
};

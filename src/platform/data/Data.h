// Dataset layer: the database object, queries, fields, parameters, data
// sources and update objects the module's screens and routines are written in.
// Built on libpq; rows are held in memory as the classic desktop datasets do.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

struct pg_conn;
typedef struct pg_conn PGconn;

namespace data {

class TDataSet;
class TQuery;
class TField;
class TDatabase;
class TDataSource;

// ---------------------------------------------------------------- errors

// Base of the module's exceptions; the message is what the user reads.
class Exception : public std::runtime_error {
public:
    explicit Exception(const QString &message);
    QString Message() const { return message_; }

private:
    QString message_;
};

// The silent exception: ends the current action without a message.
class EAbort : public Exception {
public:
    EAbort();
};
[[noreturn]] void Abort();

// A failure reported by the server (or by the layer about a statement).
class EDatabaseError : public Exception {
public:
    explicit EDatabaseError(const QString &message, const QString &sqlState = {},
                            const QString &detail = {});
    QString SqlState() const { return sqlState_; }
    QString Detail() const { return detail_; }

private:
    QString sqlState_, detail_;
};

// ---------------------------------------------------------------- database

// One database object, known by its alias ("Data_Base"). It either works on a
// handle lent by the host (never closed here) or on a connection of its own.
class TDatabase {
public:
    TDatabase();
    ~TDatabase();

    QString DatabaseName;      // the alias, matched without regard to case
    QStringList Params;        // name=value lines
    bool LoginPrompt = false;
    std::function<void(TDatabase *Sender)> AfterConnect;

    // The libpq connection string used when the object connects by itself
    // (from the installation's settings, ERP_DATABASE or the private cluster).
    QString ConnectionString;

    // Parameter lines: value of "NAME=" (name without regard to case).
    QString ParamValue(const QString &name) const;

    // Host hand-over: attach a connection the host owns. No AfterConnect.
    void SetHandle(PGconn *handle);
    PGconn *Handle() const { return conn_; }
    bool HandleIsShared() const { return shared_; }
    // Detach without closing a lent handle; closes an own connection.
    void Close();
    // Connect by itself from ConnectionString, then run AfterConnect.
    void Open();
    bool Connected() const { return conn_ != nullptr; }
    // Connects by itself when nothing is attached.
    PGconn *EnsureConnected();

    void StartTransaction();
    void Commit();
    void Rollback();
    bool InTransaction() const { return inTransaction_; }

    // Run one statement with positional values ($1..$n); throws EDatabaseError.
    // Outside a transaction each statement commits by itself.
    void Execute(const QString &sql, const QVariantList &values = {});

    // The registry of aliases: queries name the database by alias.
    static TDatabase *FindDatabase(const QString &alias);

private:
    PGconn *conn_ = nullptr;
    bool shared_ = false;
    bool inTransaction_ = false;
};

// ---------------------------------------------------------------- fields

enum class TFieldType { ftUnknown, ftString, ftInteger, ftLargeint, ftFloat, ftCurrency, ftBCD,
                        ftDate, ftDateTime, ftBoolean, ftBlob, ftMemo };

class TField {
public:
    TField(TDataSet *dataSet, const QString &name, TFieldType type, int size = 0);
    virtual ~TField() = default;

    QString FieldName() const { return name_; }
    TFieldType DataType() const { return type_; }
    int Size() const { return size_; }
    int Index() const;
    TDataSet *DataSet() const { return dataSet_; }

    QVariant Value() const;
    void SetValue(const QVariant &v);   // empty text becomes NULL
    QVariant OldValue() const;          // the value before the current edit
    bool IsNull() const;
    void Clear();

    QString AsString() const;
    void SetAsString(const QString &v);
    double AsFloat() const;
    void SetAsFloat(double v);
    double AsCurrency() const { return AsFloat(); }
    int AsInteger() const;
    void SetAsInteger(int v);
    qlonglong AsLargeInt() const;
    QDateTime AsDateTime() const;
    void SetAsDateTime(const QDateTime &v);
    bool AsBoolean() const;
    QByteArray AsBytes() const;         // BLOB contents
    void SetAsBytes(const QByteArray &v);
    bool Modified() const;              // changed in the current edit

    // Text for a grid or an edit, with DisplayFormat applied to numbers/dates.
    QString DisplayText() const;

    QString DisplayLabel;   // defaults to the field name
    QString DisplayFormat;  // e.g. "##,###,##0.00", "dd/mm/yyyy"
    QString EditMask;
    int DisplayWidth = 0;
    bool Required = false;
    bool ReadOnly = false;
    bool Visible = true;
    bool Calculated = false;     // calculated fields are filled by OnCalcFields
    std::function<void(TField *Sender)> OnChange;
    std::function<void(TField *Sender)> OnValidate;

private:
    TDataSet *dataSet_;
    QString name_;
    TFieldType type_;
    int size_;
};

// ---------------------------------------------------------------- params

class TParam {
public:
    QString Name;
    TFieldType DataType = TFieldType::ftUnknown;
    QVariant Value;

    bool IsNull() const { return Value.isNull(); }
    void Clear() { Value = QVariant(); }
    QString AsString() const { return Value.toString(); }
    void SetAsString(const QString &v);
    void SetAsInteger(int v) { Value = v; DataType = TFieldType::ftInteger; }
    void SetAsFloat(double v) { Value = v; DataType = TFieldType::ftFloat; }
    void SetAsDateTime(const QDateTime &v) { Value = v; DataType = TFieldType::ftDateTime; }
    void SetAsDate(const QDate &v) { Value = v; DataType = TFieldType::ftDate; }
    void SetAsBlob(const QByteArray &v) { Value = v; DataType = TFieldType::ftBlob; }
    void SetValue(const QVariant &v) { Value = v; }
};

class TParams {
public:
    int Count() const { return int(items_.size()); }
    TParam &operator[](int i) { return *items_[i]; }
    TParam *FindParam(const QString &name) const;   // without regard to case
    TParam &ParamByName(const QString &name);       // throws when missing
    void Clear() { items_.clear(); }
    TParam &Add(const QString &name);

private:
    std::vector<std::unique_ptr<TParam>> items_;
};

// The statement parser the queries use: names of :params in order of first
// appearance (without regard to case), skipping quotes, comments, "::" casts
// and "::name" (a switched-off parameter). Also converts the text to the
// server's $n form.
struct ParsedSql {
    QString text;                 // with $1..$n in place of the parameters
    QStringList names;            // distinct names, in order
    std::vector<int> positions;   // for each $k, the index into names
};
ParsedSql ParseSql(const QString &sql);
bool IsOnlyComments(const QString &sql);

// ---------------------------------------------------------------- datasets

enum class TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert, dsCalcFields };
enum class TUpdateStatus { usUnmodified, usModified, usInserted, usDeleted };
enum class TUpdateKind { ukModify, ukInsert, ukDelete };
using TBookmark = qlonglong;
using DataSetEvent = std::function<void(TDataSet *DataSet)>;

class TUpdateSQL;

// Rows held in memory with navigation, states, events and cached updates.
class TDataSet {
public:
    TDataSet();
    virtual ~TDataSet();
    TDataSet(const TDataSet &) = delete;
    TDataSet &operator=(const TDataSet &) = delete;

    QString Name;  // the component name

    void Open();
    void Close();
    bool Active() const { return state_ != TDataSetState::dsInactive; }
    void SetActive(bool a) { a ? Open() : Close(); }
    TDataSetState State() const { return state_; }

    // navigation
    void First();
    void Last();
    void Next();
    void Prior();
    int MoveBy(int distance);
    bool Eof() const;
    bool Bof() const;
    bool IsEmpty() const;
    int RecordCount() const;
    int RecNo() const;           // 1-based; 0 without a current record
    void SetRecNo(int recNo);
    bool Locate(const QString &keyFields, const QVariant &keyValues, bool caseInsensitive = false,
                bool partialKey = false);
    TBookmark GetBookmark() const;
    void GotoBookmark(TBookmark b);
    bool BookmarkValid(TBookmark b) const;

    // fields
    int FieldCount() const;
    TField *Fields(int i) const;
    TField *FindField(const QString &name) const;     // without regard to case
    TField &FieldByName(const QString &name) const;   // throws when missing
    QVariant FieldValue(const QString &name) const { return FieldByName(name).Value(); }

    // editing
    void Append();
    void Insert();
    void Edit();
    void Post();
    void Cancel();
    void Delete();
    void CheckBrowseMode();   // posts a pending edit
    bool Modified() const;

    // cached updates
    bool CachedUpdates = false;
    bool UpdatesPending() const;
    TUpdateStatus UpdateStatus() const;
    void ApplyUpdates();      // sends the pending changes through UpdateObject
    void CommitUpdates();     // forgets them after a successful apply
    void CancelUpdates();     // puts the rows back as they were
    TUpdateSQL *UpdateObject = nullptr;

    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return disableCount_ > 0; }

    // Data sources bound to this dataset (controls, master/detail) hear of
    // every change through these.
    void AddObserver(TDataSource *ds);
    void RemoveObserver(TDataSource *ds);

    // events
    DataSetEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    DataSetEvent BeforeInsert, AfterInsert, OnNewRecord;
    DataSetEvent BeforeEdit, AfterEdit, BeforePost, AfterPost;
    DataSetEvent BeforeCancel, AfterCancel, BeforeDelete, AfterDelete;
    DataSetEvent BeforeScroll, AfterScroll, OnCalcFields;

protected:
    // A dataset subclass loads its rows and field definitions here.
    virtual void InternalOpen() = 0;
    // and sends one cached or immediate change to the database.
    virtual void InternalApply(TUpdateKind kind, int row);

    struct Row {
        QVariantList values;
        QVariantList old;
        TUpdateStatus status = TUpdateStatus::usUnmodified;
    };
    std::vector<std::unique_ptr<TField>> fields_;
    std::vector<Row> rows_;
    friend class TField;

private:
    TDataSetState state_ = TDataSetState::dsInactive;
    int disableCount_ = 0;
    struct Impl;
    std::unique_ptr<Impl> d;
    friend struct TDataSetImpl;
};

// A statement on a database known by alias, with named parameters.
class TQuery : public TDataSet {
public:
    TQuery();
    ~TQuery() override;

    QString DatabaseName = "Data_Base";
    QStringList &SQL();                 // changing the text closes the query
    const QStringList &SQL() const;
    void SetSQLText(const QString &text);
    QString SQLText() const;            // lines joined with "\n"
    TParams &Params();
    TParam &ParamByName(const QString &name) { return Params().ParamByName(name); }
    TDataSource *DataSource = nullptr;  // master: unassigned params come from its fields
    bool RequestLive = false;
    bool UniDirectional = false;

    void Prepare();
    void UnPrepare();
    bool Prepared() const;
    void ExecSQL();
    int RowsAffected() const;

    TDatabase *Database() const;   // resolves DatabaseName

protected:
    void InternalOpen() override;
    void InternalApply(TUpdateKind kind, int row) override;

private:
    struct QImpl;
    std::unique_ptr<QImpl> q;
};

// Statements that save the changes of a cached dataset: :FIELD takes the new
// value, :OLD_FIELD the value before the change. A statement that is empty or
// only comments does nothing.
class TUpdateSQL {
public:
    QString Name;
    QStringList ModifySQL, InsertSQL, DeleteSQL;
    QStringList &SQL(TUpdateKind kind);
    void Apply(TDataSet *dataSet, TUpdateKind kind, int row);
    QString DatabaseName = "Data_Base";
};

// A stored function or procedure called by name with named parameters.
class TStoredProc {
public:
    QString DatabaseName = "Data_Base";
    QString StoredProcName;   // schema.routine
    TParams &Params() { return params_; }
    TParam &ParamByName(const QString &name) { return params_.ParamByName(name); }
    // Calls the routine with the input parameters in order; a returned value
    // lands in the parameter named "Result" (created when missing).
    void ExecProc();

private:
    TParams params_;
};

// Binds controls and detail queries to a dataset.
class TDataSource {
public:
    TDataSource() = default;
    ~TDataSource();
    QString Name;
    TDataSet *DataSet() const { return dataSet_; }
    void SetDataSet(TDataSet *ds);
    bool Enabled = true;
    TDataSetState State() const { return dataSet_ ? dataSet_->State() : TDataSetState::dsInactive; }

    // Listeners: a data-aware control or a detail query subscribes here.
    // Called on open/close/scroll/state change/field change.
    std::function<void(TDataSource *)> OnDataChange;
    std::function<void(TDataSource *)> OnStateChange;
    std::vector<std::function<void(TField *)>> fieldListeners;  // field edited

    void NotifyDataChange(TField *field = nullptr);
    void NotifyStateChange();

private:
    TDataSet *dataSet_ = nullptr;
};

} // namespace data

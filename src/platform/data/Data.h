// Dataset layer: the database object, queries, fields, parameters, data
// sources and update objects the module's screens and routines are written in.
// Built on libpq; rows are held in memory as the classic desktop datasets do.
#pragma once

#include "platform/data/Currency.h"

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
struct pg_result;
typedef struct pg_result PGresult;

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

// Failures that cannot be thrown (a handler failing while a query is being
// destroyed) go here; the screens layer reports them as its dispatcher does.
// Without a reporter they are written to the log.
void SetErrorReporter(std::function<void(std::exception_ptr)> reporter);
void ReportError(std::exception_ptr e);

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

// The rows of a list read on demand changed between two of its readings: the
// list was opened again (when nothing was being edited) and the message says so.
class EDataSetChanged : public EDatabaseError {
public:
    using EDatabaseError::EDatabaseError;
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
    // (from the installation's settings); empty: ERP_DATABASE. With neither,
    // connecting raises instead of falling to libpq's defaults.
    QString ConnectionString;

    // Parameter lines: value of "NAME=" (name without regard to case).
    QString ParamValue(const QString &name) const;

    // Host hand-over: attach a connection the host owns. No AfterConnect.
    void SetHandle(PGconn *handle);
    PGconn *Handle() const { return conn_; }
    // Changes with every attach or connect (server-side prepared statements
    // belong to one connection).
    quint64 ConnectionId() const { return connId_; }
    bool HandleIsShared() const { return shared_; }
    // Detach without closing a lent handle; closes an own connection.
    void Close();
    // Closes every open query that names this database's alias (their rows
    // belong to the session being left).
    void CloseDataSets();
    // Connect by itself from ConnectionString, then run AfterConnect.
    void Open();
    bool Connected() const { return conn_ != nullptr; }
    // Connects by itself when nothing is attached.
    PGconn *EnsureConnected();

    void StartTransaction();
    void Commit();
    void Rollback();
    // Asked of the connection itself: a transaction the host opened on its
    // lent handle counts as well.
    bool InTransaction() const;

    // Run one statement with positional values ($1..$n); throws EDatabaseError.
    // Outside a transaction each statement commits by itself.
    void Execute(const QString &sql, const QVariantList &values = {});
    // The same, returning the first column of the first row (invalid when none).
    QVariant ExecuteScalar(const QString &sql, const QVariantList &values = {});
    // A statement whose failure is dropped (the server's "WHEN OTHERS THEN
    // NULL"): inside a transaction it runs in a savepoint, so the transaction
    // goes on. False when it failed.
    bool TryExecute(const QString &sql, const QVariantList &values = {});

    // The registry of aliases: queries name the database by alias. While two
    // objects carry one alias the connected one answers; two connected on
    // different connections, or several none connected, raise EDatabaseError.
    static TDatabase *FindDatabase(const QString &alias);

private:
    PGconn *conn_ = nullptr;
    bool shared_ = false;
    bool begun_ = false;   // a transaction was open when last seen (for a lost connection)
    quint64 connId_ = 0;
};

// ---------------------------------------------------------------- fields

// Provider flags of a field: in the update, in the where clause, in the key.
enum TProviderFlag : unsigned { pfInUpdate = 1, pfInWhere = 2, pfInKey = 4, pfHidden = 8 };

enum class TFieldType { ftUnknown, ftString, ftInteger, ftLargeint, ftFloat, ftCurrency, ftBCD,
                        ftDate, ftDateTime, ftBoolean, ftBlob, ftMemo };

// A column of a dataset. Values are read from the current record (or from the
// edit buffer while the dataset is in edit/insert). Field objects live as long
// as their dataset: reopening keeps the objects of columns with the same name,
// so handlers and formats set on them survive a refresh.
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
    // Exact amount: from the server's numeric text, or from the value held
    // in the edit; a value that is not a number (or too wide) raises.
    Currency AsCurrency() const;
    void SetAsCurrency(Currency v);
    int AsInteger() const;
    void SetAsInteger(int v);
    qlonglong AsLargeInt() const;
    QDateTime AsDateTime() const;
    void SetAsDateTime(const QDateTime &v);
    bool AsBoolean() const;
    QByteArray AsBytes() const;         // BLOB contents
    // The current record's value as the server wrote it (UTF-8; numbers
    // with '.', dates year first), without a copy: valid until the dataset
    // moves, fetches, edits or closes. NULL gives a null view, '' an empty
    // one. False when the value is not the server's text (a record being
    // edited or changed, a calculated field, a BLOB): read it as AsString.
    bool RawText(QByteArrayView &text) const;
    void SetAsBytes(const QByteArray &v);
    bool Modified() const;              // changed in the current edit

    // Text for a grid or an edit, with DisplayFormat applied to numbers/dates
    // (numbers with ',' for decimals and '.' for thousands, dates dd/mm/yyyy).
    QString DisplayText() const;
    // The same for any record (0-based), without moving the dataset (grids).
    QVariant ValueAt(int row) const;
    QString DisplayTextAt(int row) const;
    // Text of a value as this field shows it.
    QString FormatValue(const QVariant &v) const;

    QString DisplayLabel;   // defaults to the field name
    QString DisplayFormat;  // e.g. "##,###,##0.00", "dd/mm/yyyy"
    QString EditMask;
    int DisplayWidth = 0;
    bool Required = false;
    bool ReadOnly = false;
    bool Visible = true;
    bool Calculated = false;     // calculated fields are filled by OnCalcFields
    // How an update provider uses the field (TProviderFlag bits).
    unsigned ProviderFlags = 1 | 2;   // pfInUpdate | pfInWhere
    std::function<void(TField *Sender)> OnChange;
    std::function<void(TField *Sender)> OnValidate;

private:
    friend class TDataSet;
    TDataSet *dataSet_;
    QString name_;
    TFieldType type_;
    int size_;
    int index_ = -1;   // position in the dataset's field list
    int slot_ = -1;    // position in the record (data) or in the calculated values
    int col_ = -1;     // column of the server's result, -1 when none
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
    // Bound as exact numeric text.
    void SetAsCurrency(Currency v);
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
// and "::name" (a switched-off parameter); ":1", ":2" are parameters named
// "1", "2". Also converts the text to the server's $n form.
struct ParsedSql {
    QString text;                 // with $1..$n in place of the parameters
    QStringList names;            // distinct names, in order
    std::vector<int> positions;   // for each $k, the index into names
};
ParsedSql ParseSql(const QString &sql);
bool IsOnlyComments(const QString &sql);

// A number as a user types it on a screen or in a filter: ',' for decimals
// and '.' grouping thousands in threes ("1.500" is 1500, "1.500,25",
// "-1,5"); a single '.' that cannot be a grouping reads as the decimal point
// ("12.5", "0.125", as programs write numbers). Gives the number as plain
// text the database reads ("1500.25"); false for anything else ("1.5.0",
// "1.50,5", "abc", "1e3", empty text).
bool ParseNumberText(const QString &text, QString &plain);
// The same read into a double; raises EDatabaseError "'x' não é um valor
// numérico válido" for text that is not a number.
double ParseNumber(const QString &text);

// Number and date formats as the screens write them ("##,###,##0.00",
// "dd/mm/yyyy hh:nn"), with the Brazilian separators.
QString FormatFloat(const QString &format, double value);
QString FormatDateTime(const QString &format, const QDateTime &value);

// ---------------------------------------------------------------- datasets

enum class TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert, dsCalcFields };
enum class TUpdateStatus { usUnmodified, usModified, usInserted, usDeleted };
enum class TUpdateKind { ukModify, ukInsert, ukDelete };
using TBookmark = qlonglong;
using DataSetEvent = std::function<void(TDataSet *DataSet)>;

// What a dataset tells its data sources.
//  deDataSetChange  opened, refreshed, or controls enabled again: reread all
//  deScroll         the current record moved
//  deRecordChange   the current record was posted, cancelled or deleted
//  deFieldChange    one field of the current record changed (field given)
//  deStateChange    the state (inactive/browse/edit/insert) changed
//  deClose          the dataset closed
//  deDestroy        the data source is being destroyed (forget it); a dataset
//                   being destroyed unbinds its sources (deStateChange)
//  deRowsAdded      rows fetched on demand came in after the ones held
enum class TDataEvent { deDataSetChange, deScroll, deRecordChange, deFieldChange, deStateChange,
                        deClose, deDestroy,
                        deUpdateRecord,   // before a post: bound controls write their pending edit
                        deRowsAdded };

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
    void Refresh();              // reopens, staying on the same record number
    bool Active() const;         // a query whose text changed is closed first
    void SetActive(bool a) { a ? Open() : Close(); }
    TDataSetState State() const;

    // navigation
    void First();
    void Last();
    void Next();
    void Prior();
    int MoveBy(int distance);
    bool Eof() const;
    bool Bof() const;
    bool IsEmpty() const;
    int RecordCount() const;     // fetches the rest of a result read on demand
    int RecNo() const;           // 1-based; 0 without a current record
    void SetRecNo(int recNo);
    bool Locate(const QString &keyFields, const QVariant &keyValues, bool caseInsensitive = false,
                bool partialKey = false);
    TBookmark GetBookmark() const;
    void GotoBookmark(TBookmark b);
    bool BookmarkValid(TBookmark b) const;

    // Fetching on demand: a query with FetchOnDemand set (the grids bound to
    // it set it) reads its rows FetchBlock at a time, as the grid scrolls.
    // Inside the caller's transaction it reads through a server cursor;
    // outside one, the first block is the statement read bounded and each
    // later block reads it again, checking that the rows held come back
    // unchanged at its head (else EDataSetChanged, and the list is opened
    // anew, read whole). Whatever needs rows not yet read fetches them
    // first: RecordCount, Last, Append and a move, Locate or row read past
    // the rows held.
    bool FetchOnDemand = false;
    int FetchBlock = 100;
    int LoadedCount() const;     // rows held now, fetching nothing
    bool CanFetchMore() const;
    int FetchMore();             // the next block; the number of rows it brought
    void FetchAll();

    // fields
    int FieldCount() const;
    TField *Fields(int i) const;
    TField *FindField(const QString &name) const;     // without regard to case
    TField &FieldByName(const QString &name) const;   // throws when missing
    QVariant FieldValue(const QString &name) const { return FieldByName(name).Value(); }
    // Fields made before opening keep their settings; a calculated one gets
    // its value from OnCalcFields (state dsCalcFields) for each record.
    TField &AddField(const QString &name, TFieldType type, int size = 0);
    TField &AddCalcField(const QString &name, TFieldType type, int size = 0);
    // Value of a field in any record (0-based) without moving (grids, updates).
    // Rows at negative indexes are the deleted rows kept for a cached apply.
    QVariant RowValue(int row, int field) const;
    QVariant RowOldValue(int row, int field) const;

    // editing
    void Append();
    void Insert();
    void Edit();
    void Post();
    void Cancel();
    void Delete();
    void CheckBrowseMode();   // posts a changed edit, drops an untouched one
    bool Modified() const;

    // cached updates
    bool CachedUpdates = false;
    bool UpdatesPending() const;
    TUpdateStatus UpdateStatus() const;
    // Sends the pending changes through UpdateObject: deletions first, then
    // changed and new rows in order, each statement prepared once. Inside the
    // caller's transaction it only sends; without one it runs in a transaction
    // of its own. On an error it throws and the cache stays as it was (roll
    // back, mend, apply again). The changes stay pending until CommitUpdates.
    void ApplyUpdates();
    void CommitUpdates();     // forgets them after a successful apply
    void CancelUpdates();     // puts the rows back as they were
    TUpdateSQL *UpdateObject = nullptr;

    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return disableCount_ > 0; }

    // Data sources bound to this dataset (controls, master/detail) hear of
    // every change through these (TDataSource::SetDataSet does it).
    void AddObserver(TDataSource *ds);
    void RemoveObserver(TDataSource *ds);
    void DataEvent(TDataEvent event, TField *field = nullptr);

    // events
    DataSetEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    DataSetEvent BeforeInsert, AfterInsert, OnNewRecord;
    DataSetEvent BeforeEdit, AfterEdit, BeforePost, AfterPost;
    DataSetEvent BeforeCancel, AfterCancel, BeforeDelete, AfterDelete;
    DataSetEvent BeforeScroll, AfterScroll, OnCalcFields;

protected:
    // A dataset subclass loads its rows and field definitions here (through
    // SetResult or by filling fields_/rows_ itself).
    virtual void InternalOpen() = 0;
    // and sends one cached or immediate change to the database.
    virtual void InternalApply(TUpdateKind kind, int row);
    virtual void InternalClose() {}
    // The database the changes go to (ApplyUpdates runs in a transaction of it
    // when none is open).
    virtual TDatabase *UpdateDatabase() const { return nullptr; }
    // A query closes itself here when its text changed.
    virtual void CheckTextChanged() const {}
    // The next rows of a result read on demand (all of them when rows is 0),
    // owned by the dataset from here on; nullptr once there are no more. The
    // result's first `skip` rows are ones already held (a reading of the
    // statement from its start).
    virtual PGresult *InternalFetch(int rows, int &skip) { return nullptr; }
    // Set by InternalOpen when its result has more rows to fetch.
    void SetMoreRows(bool more);
    // Takes the rows and the columns of a server result (owned from here on);
    // with the connection, dates are read in the date style it reports.
    void SetResult(PGresult *res);
    void SetResult(PGresult *res, PGconn *conn);

    // A record: values are read from the server's result (src) until the
    // record is changed, then held in values.
    struct Row {
        QVariantList values;
        QVariantList old;
        TUpdateStatus status = TUpdateStatus::usUnmodified;
        qlonglong id = 0;     // the bookmark
        int src = -1;         // row of the server's result
        int block = 0;        // which of the fetched results holds it
        QVariantList calc;    // calculated fields
        bool calcValid = false;
    };
    std::vector<std::unique_ptr<TField>> fields_;
    std::vector<Row> rows_;
    friend class TField;
    friend class TUpdateSQL;

private:
    TDataSetState state_ = TDataSetState::dsInactive;
    int disableCount_ = 0;

public:
    struct Impl;   // the layer's own state of the dataset

private:
    std::unique_ptr<Impl> d;
    friend struct TDataSetImpl;

    const Row &RowAt(int row) const;
    // The server's text of a field of the current record when it is unchanged
    // (v is null for NULL); false when the value lives in memory.
    bool RawCurrent(const TField *f, const char *&v, int &len) const;
    TField *FindFieldSlow(const QString &name) const;
    QVariant SourceValue(const Row &r, const TField *f) const;
    QVariant StoredValue(const Row &r, const TField *f) const;
    QVariant CurrentValue(const TField *f) const;
    QVariant CurrentOldValue(const TField *f) const;
    bool FieldChanged(const TField *f) const;
    void SetFieldValue(TField *f, const QVariant &v);
    bool HasCurrent() const;
    void Materialize(Row &r) const;
    void CalcRow(int row) const;
    void MoveTo(int row, bool eof, bool bof);
    void CheckActive() const;
    void SetState(TDataSetState s);
    void RebuildFields(PGresult *res);
    TField *CreateField(const QString &name, TFieldType type, int size, bool calc);
    void StoreCurrent(TUpdateKind kind);
    int FetchRows(int rows) const;
    bool FetchUpTo(int row) const;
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
    // Sends the statement now, with the values its parameters hold, and goes
    // on: the server works while the caller does something else, and Open
    // takes its answer (waiting for it when needed) as long as the text and
    // the values are still the same. Any other statement on the session
    // first collects the answer. A list read on demand that was sent ahead
    // opens with every row. A prepared query or one that follows a master
    // opens as usual.
    void SendAhead();
    // A field of the first row of what SendAhead sent, in its text form (the
    // answer is collected first when it is still on its way); null when
    // nothing was sent, it failed or it found no row.
    QVariant AheadValue(const QString &field);
    void ExecSQL();
    int RowsAffected() const;

    TDatabase *Database() const;   // resolves DatabaseName

protected:
    void InternalOpen() override;
    void InternalApply(TUpdateKind kind, int row) override;
    void InternalClose() override;
    TDatabase *UpdateDatabase() const override { return Database(); }
    void CheckTextChanged() const override;
    PGresult *InternalFetch(int rows, int &skip) override;

public:
    struct QImpl;   // the layer's own state of the query

private:
    std::unique_ptr<QImpl> q;
    PGresult *ReadAgain(int rows, int &skip);
};

// Statements that save the changes of a cached dataset: :FIELD takes the new
// value, :OLD_FIELD the value before the change. A statement that is empty or
// only comments does nothing.
class TUpdateSQL {
public:
    TUpdateSQL();
    ~TUpdateSQL();
    QString Name;
    QStringList ModifySQL, InsertSQL, DeleteSQL;
    QStringList &SQL(TUpdateKind kind);
    void Apply(TDataSet *dataSet, TUpdateKind kind, int row);
    QString DatabaseName = "Data_Base";   // used when the dataset is not a query
    // Around a cached apply: each statement is prepared once and reused.
    void BeginBatch();
    void EndBatch();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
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

// Binds controls and detail queries to a dataset. The dataset calls, on each
// change (unless its controls are disabled, and only while Enabled):
//  OnStateChange   when the state changes (open, close, edit, insert, browse)
//  OnDataChange    on open, scroll, post/cancel/delete, refresh and after a
//                  field change (the field is then passed to fieldListeners
//                  first); EnableControls fires one OnDataChange
//  the data links  every event with its kind (controls and detail queries)
using TDataLink = std::function<void(TDataSource *, TDataEvent, TField *)>;
class TDataSource {
public:
    TDataSource() = default;
    ~TDataSource();
    TDataSource(const TDataSource &) = delete;
    TDataSource &operator=(const TDataSource &) = delete;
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

    // Links: each gets every event; the id removes it.
    int AddDataLink(TDataLink link);
    void RemoveDataLink(int id);
    // Called by the dataset.
    void Dispatch(TDataEvent event, TField *field);

private:
    TDataSet *dataSet_ = nullptr;
    std::vector<std::pair<int, TDataLink>> links_;
    int nextLink_ = 1;
};

} // namespace data

// The in-memory dataset: records, navigation, states, events, cached updates
// and notification of the data sources.
#include "platform/data/DataInternal.h"

#include <QHash>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <utility>

namespace data {

using namespace internal;

// Navigation, edit and result state behind a dataset. A record starts as a reference into one of
// the blocks (block number and tuple number) and is decoded when read; once its own value list is
// filled, that list counts and the result text is ignored. An edit lives in buf until Post stores
// it. Freeing the blocks therefore goes together with dropping or replacing the rows that refer to
// them.
struct TDataSet::Impl {
    // The server's results the rows read from: one, or one per block of a
    // result fetched on demand.
    std::vector<PGresult *> blocks;
    bool more = false;          // rows still to fetch
    // Index into rows_ from 0, or -1 when there is no record.
    int cur = -1;
    // Set by the moves, not derived from cur: Next on the last record leaves cur there and turns
    // eof on, which is what ends a loop that runs until Eof.
    bool eof = true, bof = true;
    QVariantList buf;           // the edit buffer of the current record
    bool insertPending = false; // the current record exists only in the buffer
    bool modified = false;
    // ApplyUpdates hands these out under negative row numbers, -1 for the first one, and RowAt
    // turns them back.
    std::vector<Row> deleted;   // cached deletions, in order
    std::vector<TDataSource *> observers;
    std::vector<std::unique_ptr<TField>> retired;  // fields of earlier texts, kept for holders
    // Record ids count up from 1 within one result and are what bookmarks hold. SetResult starts
    // the count again, so a bookmark means nothing for the next result.
    qlonglong nextId = 1;
    // Lengths of the two value lists: dataCount for buf and a record's values, calcCount for its
    // calculated ones. A field's slot_ is its place in the list of its kind.
    int dataCount = 0, calcCount = 0;
    // The state a record is read under while OnCalcFields runs, when state_ itself says
    // dsCalcFields.
    TDataSetState calcPrev = TDataSetState::dsInactive;
    // The state when the first DisableControls came, so EnableControls can tell whether a state
    // change went unreported.
    TDataSetState disableState = TDataSetState::dsInactive;
    bool appendNext = false;
    // FindField's index: each spelling looked up -> position in fields_.
    // Checked on every hit, emptied when the fields change.
    QHash<QString, int> byName;
    // The number of fields the index was made for. The value -1 equals no possible count, so
    // setting it makes the next lookup start afresh.
    size_t byNameFields = size_t(-1);
    // In front of it, the spellings met last by the text they share: a
    // screen asks again and again with the same string, which then costs no
    // hashing. The copy kept holds the text, so a matching address is the
    // same text. A spelling looks in a few places from the one its address
    // picks, so a screen's names do not push each other out.
    // A place counts only while its round is the table's: emptying the
    // table is starting a new round.
    struct Recent {
        QString spelling;
        int index = -1;
        quint32 round = 0;
    };
    // Begins at 1 because an untouched place carries round 0 and must not count as filled.
    quint32 recentRound = 1;
    void forgetRecent() {
        if (++recentRound == 0) {   // the rounds wrapped: empty each place
            for (Recent &r : recent) r = {};
            recentRound = 1;
        }
    }
    // As many places as a large record's screen has field controls.
    static constexpr size_t kRecent = 512, kProbes = 4;
    Recent recent[kRecent];
    // Multiplying spreads nearby addresses over the table. The shift of 55 leaves 9 of 64 bits and
    // so fits kRecent = 512; a table of another size needs another shift.
    static size_t recentSlot(const QChar *at) {
        return size_t((quint64(quintptr(at)) * 0x9E3779B97F4A7C15ULL) >> 55);   // top 9 bits: 0..511
    }
    internal::SessionStyle style;   // how the result's session writes dates

    // Ends the fetching too, so a caller that loads a partial result sets the flag again
    // afterwards. Pointers handed out by RawCurrent are dead after this.
    void clearResult() {
        for (PGresult *r : blocks) PQclear(r);
        blocks.clear();
        more = false;
    }
    PGresult *first() const { return blocks.empty() ? nullptr : blocks.front(); }
};

namespace {

// False for dsCalcFields, so CurrentValue looks at calcPrev to learn whether an edit is under way.
bool editing(TDataSetState s) { return s == TDataSetState::dsEdit || s == TDataSetState::dsInsert; }

QString prefix(const TDataSet *ds) { return ds->Name.isEmpty() ? QString() : ds->Name + ": "; }

} // namespace

TDataSet::TDataSet() : d(std::make_unique<Impl>()) {}

TDataSet::~TDataSet() {
    // The sources live on without a dataset (their links hear a state change).
    auto observers = d->observers;
    // The loop walks a copy, because a source that unbinds may take itself out of d->observers
    // meanwhile.
    for (TDataSource *ds : observers) ds->SetDataSet(nullptr);
    d->clearResult();
}

bool TDataSet::Active() const {
    CheckTextChanged();
    return state_ != TDataSetState::dsInactive;
}

TDataSetState TDataSet::State() const {
    CheckTextChanged();
    return state_;
}

void TDataSet::CheckActive() const {
    if (state_ == TDataSetState::dsInactive)
        throw EDatabaseError(prefix(this) + "Operação não permitida com o conjunto de dados fechado");
}

void TDataSet::SetState(TDataSetState s) {
    // Setting the same state again sends no event. Close and CalcRow assign state_ directly: the
    // first to choose the order of its events, the second to stay unnoticed.
    if (state_ == s) return;
    state_ = s;
    DataEvent(TDataEvent::deStateChange);
}

// ---------------------------------------------------------------- open/close

void TDataSet::Open() {
    // An open dataset is left as it is; reading the data again takes a Close first, as in Refresh.
    if (Active()) return;
    if (BeforeOpen) BeforeOpen(this);
    try {
        InternalOpen();
    } catch (...) {
        // state_ is still dsInactive here, so a failed open leaves the dataset closed. Results and
        // rows loaded before the failure go, and the error travels on to the caller.
        d->clearResult();
        rows_.clear();
        InternalClose();
        throw;
    }
    // The cursor stands on the first record with bof on. An empty result has cur -1 and both eof
    // and bof on.
    d->cur = rows_.empty() ? -1 : 0;
    d->eof = rows_.empty();
    d->bof = true;
    d->buf.clear();
    d->modified = false;
    d->insertPending = false;
    d->deleted.clear();
    // Browse state comes before the handlers so that AfterOpen can already read, move or edit. The
    // sources hear of the new rows after both handlers have run.
    SetState(TDataSetState::dsBrowse);
    try {
        if (AfterOpen) AfterOpen(this);
        if (AfterScroll) AfterScroll(this);
    } catch (...) {
        // the dataset stays open: what shows it learns of its rows anyway
        DataEvent(TDataEvent::deDataSetChange);
        throw;
    }
    DataEvent(TDataEvent::deDataSetChange);
}

void TDataSet::Close() {
    if (state_ == TDataSetState::dsInactive) return;
    // Nothing has changed yet, so an exception from this handler keeps the dataset open. It is
    // also the last moment to post: an edit still in the buffer is dropped below.
    if (BeforeClose) BeforeClose(this);
    InternalClose();
    d->clearResult();
    rows_.clear();
    d->deleted.clear();
    d->buf.clear();
    d->cur = -1;
    d->eof = d->bof = true;
    d->modified = false;
    d->insertPending = false;
    // Assigned directly so that AfterClose runs first, then deClose, then deStateChange; SetState
    // would send the state change too early.
    state_ = TDataSetState::dsInactive;
    if (AfterClose) AfterClose(this);
    DataEvent(TDataEvent::deClose);
    DataEvent(TDataEvent::deStateChange);
}

void TDataSet::Refresh() {
    CheckActive();
    // Posts or cancels a running edit before the position is read, since either can alter the
    // list.
    CheckBrowseMode();
    const int recNo = RecNo();
    Close();
    Open();
    // The position comes back by number, not by record. With RecNo 7 and a new result of 5 rows,
    // SetRecNo clamps to 5; number 1 needs no move because Open already stands there.
    if (recNo > 1 && !rows_.empty()) SetRecNo(recNo);
}

// ---------------------------------------------------------------- fields

TField *TDataSet::CreateField(const QString &name, TFieldType type, int size, bool calc) {
    auto f = std::make_unique<TField>(this, name, type, size);
    f->Calculated = calc;
    // index_ is the place among all fields, slot_ the place among those of its kind: data fields A
    // and B and then a calculated C get indexes 0, 1, 2 but slots 0, 1, 0.
    f->index_ = int(fields_.size());
    f->slot_ = calc ? d->calcCount++ : d->dataCount++;
    fields_.push_back(std::move(f));
    // Forces the name index to start over at the next lookup.
    d->byNameFields = size_t(-1);
    return fields_.back().get();
}

// A field already there under this name, in any letter case, is returned unchanged; the type and
// size passed in are then ignored.
TField &TDataSet::AddField(const QString &name, TFieldType type, int size) {
    if (TField *f = FindField(name)) return *f;
    return *CreateField(name, type, size, false);
}

// Adding the same calculated field twice gives back the first one, while a data field of that name
// raises an error, since a calculated field cannot take its place.
TField &TDataSet::AddCalcField(const QString &name, TFieldType type, int size) {
    if (TField *f = FindField(name)) {
        if (!f->Calculated) throw EDatabaseError(prefix(this) + QString("O campo '%1' já existe").arg(name));
        return *f;
    }
    // The calculated lists made so far lack the new slot, so the records are worked out again when
    // next read.
    for (Row &r : rows_) r.calcValid = false;
    return *CreateField(name, type, size, true);
}

// Fits the field list to the columns of a new result. A field whose name comes back keeps its
// TField object, so pointers and the settings made on it survive. Calculated fields follow the
// columns, and fields without a column are retired instead of destroyed, as someone may still hold
// them.
void TDataSet::RebuildFields(PGresult *res) {
    // The same statement opened again gives the same fields in the same
    // places: the names looked up so far still find theirs.
    std::vector<QString> placed;
    const size_t indexed = d->byNameFields;
    if (indexed == fields_.size())
        for (const auto &f : fields_) placed.push_back(f->name_);
    std::vector<std::unique_ptr<TField>> old = std::move(fields_);
    fields_.clear();
    d->byNameFields = size_t(-1);
    d->dataCount = 0;
    d->calcCount = 0;
    const int n = PQnfields(res);
    fields_.reserve(n + 4);
    auto take = [&](const QString &name) -> std::unique_ptr<TField> {
        // Moving the field out leaves a null in the old list, so one field cannot serve two
        // columns, and what remains at the end is what no column claimed.
        for (auto &f : old)
            if (f && !f->Calculated && f->name_.compare(name, Qt::CaseInsensitive) == 0) return std::move(f);
        return nullptr;
    };
    for (int c = 0; c < n; ++c) {
        QString name = QString::fromUtf8(PQfname(res, c));
        // Two columns of one name (a join without aliases): NAME, NAME_1, ...
        auto taken = [&](const QString &n) {
            for (const auto &f : fields_)
                if (f->name_.compare(n, Qt::CaseInsensitive) == 0) return true;
            return false;
        };
        if (taken(name)) {
            // The suffix counts on until it is free, also against real columns: ID, ID_1, ID
            // becomes ID, ID_1, ID_2.
            int k = 1;
            while (taken(name + "_" + QString::number(k))) ++k;
            name += "_" + QString::number(k);
        }
        const Oid oid = PQftype(res, c);
        const TFieldType type = TypeFromOid(oid);
        int size = 0;
        // These are the ids of varchar and char(n), whose type modifier is the declared length
        // plus 4: varchar(40) reports 44 and gives 40. A column without a declared length reports
        // -1 and keeps size 0.
        if ((oid == 1043 || oid == 1042) && PQfmod(res, c) > 4) size = PQfmod(res, c) - 4;
        std::unique_ptr<TField> f = take(name);
        if (!f) {
            f = std::make_unique<TField>(this, name, type, size);
            // A number of decimals (an amount, a quantity, a rate) reads as
            // one where the screen gives it no format of its own: "3.380,40",
            // "27.000,00", "0,125"; a number of none (a code: CFOP, NCM, a key)
            // keeps its digits.
            if (oid == 1700 && PQfmod(res, c) >= 4) {
                // The modifier of a numeric is precision and scale packed together, plus 4. For
                // numeric(15,2) it is 15 * 65536 + 2 + 4 = 983046; less 4, the low 16 bits give
                // scale 2 and the format "#,##0.00". Scale 4 gives "#,##0.00##", which shows the
                // extra digits when they are there.
                const int escala = (PQfmod(res, c) - 4) & 0xFFFF;
                if (escala >= 2) f->DisplayFormat = QStringLiteral("#,##0.00") + QString(escala - 2, QLatin1Char('#'));
                else if (escala == 1) f->DisplayFormat = QStringLiteral("#,##0.0");
            }
        } else {
            // Takes what the new column says of name, type and size; DisplayFormat and the other
            // settings stay as they were.
            f->name_ = name;
            f->type_ = type;
            f->size_ = size;
        }
        f->col_ = c;
        f->index_ = int(fields_.size());
        f->slot_ = d->dataCount++;
        fields_.push_back(std::move(f));
    }
    for (auto &f : old) {
        if (!f) continue;
        if (f->Calculated) {
            f->index_ = int(fields_.size());
            f->slot_ = d->calcCount++;
            // No column: its value comes from OnCalcFields, and SourceValue returns null for it.
            f->col_ = -1;
            fields_.push_back(std::move(f));
        } else {
            // With col_ at -1 the retired field cannot read a column of the new result that
            // happens to stand in its old place.
            f->index_ = -1;
            f->col_ = -1;
            d->retired.push_back(std::move(f));
        }
    }
    if (!placed.empty() && placed.size() == fields_.size()) {
        bool same = true;
        for (size_t i = 0; same && i < placed.size(); ++i) same = fields_[i]->name_ == placed[i];
        // Putting the old count back declares both lookup tables valid again. That holds only
        // because each name, letter case included, stands at the position it had before.
        if (same) d->byNameFields = indexed;
    }
}

void TDataSet::SetResult(PGresult *res, PGconn *conn) {
    // This call resets the style, so the session's own has to be stored after it.
    SetResult(res);
    d->style = internal::StyleOf(conn);
}

// Takes over the result, which clearResult frees later. No value is decoded here: a record gets an
// id and its tuple number, and SourceValue reads the text on demand, so a large result opens
// cheaply.
void TDataSet::SetResult(PGresult *res) {
    d->style = {};
    d->clearResult();
    d->blocks.push_back(res);
    RebuildFields(res);
    const int n = PQntuples(res);
    rows_.clear();
    rows_.resize(n);
    for (int i = 0; i < n; ++i) {
        // Ids start as position plus 1, which GotoBookmark uses as its first guess.
        rows_[i].id = i + 1;
        rows_[i].src = i;
    }
    d->nextId = n + 1;
}

// Belongs after SetResult, which turns the flag off through clearResult.
void TDataSet::SetMoreRows(bool more) { d->more = more; }

// Counts what is held without fetching, unlike RecordCount.
int TDataSet::LoadedCount() const { return state_ == TDataSetState::dsInactive ? 0 : int(rows_.size()); }

bool TDataSet::CanFetchMore() const { return state_ != TDataSetState::dsInactive && d->more; }

// Appends the next rows of a result read on demand (rows 0: all the rest)
// and tells the sources. A failed fetch ends the fetching: a grid asking
// again while it paints would report the same failure over and over. Rows
// that changed under the list open it anew, unless a record is being edited
// or changes wait to be applied (they would be lost).
int TDataSet::FetchRows(int rows) const {
    auto *self = const_cast<TDataSet *>(this);
    if (state_ == TDataSetState::dsInactive || !d->more) return 0;
    PGresult *res = nullptr;
    int skip = 0;
    try {
        res = self->InternalFetch(rows, skip);
    } catch (const EDataSetChanged &e) {
        d->more = false;
        // Decided before Close, which would drop the state and the pending changes it depends on.
        // The exception is raised even after a successful reopen, so loops over the old rows stop
        // and the user learns why the list changed.
        const bool reopen = state_ == TDataSetState::dsBrowse && !UpdatesPending();
        if (reopen) {
            self->Close();
            self->Open();
        }
        throw EDataSetChanged(e.Message() + (reopen ? " A consulta foi aberta novamente com os dados atuais."
                                                    : " Grave ou cancele as alterações e abra a consulta novamente."));
    } catch (...) {
        d->more = false;
        throw;
    }
    // The first skip tuples are passed over: 101 tuples with a skip of 1 add 100 records, whose
    // src starts at 1.
    const int n = res ? PQntuples(res) - skip : 0;
    // A short block means the end: 60 rows for a request of 100 turn the flag off. Exactly 100
    // leave it on, and the next fetch, bringing none, ends it.
    if (rows <= 0 || n < rows) d->more = false;
    if (n <= 0) {
        // A result that adds nothing is not kept in blocks, so it has to be freed here.
        if (res) PQclear(res);
        return 0;
    }
    // Taken before the push, so it is the index the new block is about to get.
    const int block = int(d->blocks.size());
    d->blocks.push_back(res);
    self->rows_.reserve(rows_.size() + size_t(n));
    for (int i = 0; i < n; ++i) {
        Row r;
        r.id = d->nextId++;
        r.src = skip + i;
        r.block = block;
        self->rows_.push_back(std::move(r));
    }
    self->DataEvent(TDataEvent::deRowsAdded);
    return n;
}

// The next block: FetchBlock rows at first, then as many as are held (up to
// a bound), so a long walk or scroll takes few round trips and the grid is
// told of few insertions.
static int nextBlock(int block, int held) { return std::max(std::max(block, 1), std::min(held, 10000)); }

// Fetches until the row (0-based) is held; false when the result is shorter.
bool TDataSet::FetchUpTo(int row) const {
    while (row >= int(rows_.size()) && d->more) FetchRows(nextBlock(FetchBlock, int(rows_.size())));
    // A negative row asks for no fetch and gives false.
    return row >= 0 && row < int(rows_.size());
}

// With a FetchBlock of 100 the records held grow 100, 200, 400, 800, since the next block equals
// what is held, up to 10000. A FetchBlock below 1 counts as 1.
int TDataSet::FetchMore() { return FetchRows(nextBlock(FetchBlock, int(rows_.size()))); }

// A request for 0 rows takes the whole rest and turns the flag off, which ends the loop.
void TDataSet::FetchAll() {
    while (d->more) FetchRows(0);
}

int TDataSet::FieldCount() const { return int(fields_.size()); }

TField *TDataSet::Fields(int i) const {
    if (i < 0 || i >= int(fields_.size()))
        throw EDatabaseError(prefix(this) + QString("Índice de campo fora do intervalo: %1").arg(i));
    return fields_[i].get();
}

// Screens look fields up by name for every value they read: a hash of the
// spellings used keeps that from scanning the whole list each time, and the
// table of recent spellings in front of it answers a string met before by
// its address alone.
namespace {

// A null answer means "not remembered", not "no such field"; the caller goes on to FindFieldSlow.
inline TField *recentField(const TDataSet::Impl &d, const std::vector<std::unique_ptr<TField>> &fields,
                           const QString &name) {
    if (d.byNameFields != fields.size()) return nullptr;
    const QChar *at = name.constData();
    const size_t home = TDataSet::Impl::recentSlot(at);
    for (size_t k = 0; k < TDataSet::Impl::kProbes; ++k) {
        const TDataSet::Impl::Recent &r = d.recent[(home + k) % TDataSet::Impl::kRecent];
        // Places are filled in probe order and emptied together by a new round, so nothing for
        // this spelling can lie behind an empty one.
        if (r.index < 0 || r.round != d.recentRound) break;
        // The size is compared too, because a shorter string can be laid over the same text.
        if (r.spelling.constData() == at && r.spelling.size() == name.size())   // never empty
            return fields[size_t(r.index)].get();
    }
    return nullptr;
}

} // namespace

// Null when no field has the name; FieldByName is the one that raises.
TField *TDataSet::FindField(const QString &name) const {
    if (TField *f = recentField(*d, fields_, name)) return f;
    return FindFieldSlow(name);
}

// Finds a name through the hash, then by scanning, and ignores letter case. Whatever it finds is
// put in the recent table, so the same string is answered there next time.
TField *TDataSet::FindFieldSlow(const QString &name) const {
    QHash<QString, int> &index = d->byName;
    if (d->byNameFields != fields_.size()) {
        index.clear();
        d->forgetRecent();
        d->byNameFields = fields_.size();
    }
    // Kept in the first free place from its own, else in its own.
    auto remember = [&](int i) {
        if (name.isEmpty()) return;
        const size_t home = Impl::recentSlot(name.constData());
        for (size_t k = 0; k < Impl::kProbes; ++k) {
            Impl::Recent &r = d->recent[(home + k) % Impl::kRecent];
            if (r.index < 0 || r.round != d->recentRound) {
                r = {name, i, d->recentRound};
                return;
            }
        }
        d->recent[home] = {name, i, d->recentRound};
    };
    if (auto it = index.constFind(name); it != index.constEnd()) {
        const TField *f = fields_[size_t(*it)].get();
        // The position is confirmed against the field's present name; a mismatch falls through to
        // the scan instead of returning a wrong field.
        if (f->name_.size() == name.size() && f->name_.compare(name, Qt::CaseInsensitive) == 0) {
            remember(*it);
            return fields_[size_t(*it)].get();
        }
    }
    for (size_t i = 0; i < fields_.size(); ++i) {
        const TField *f = fields_[i].get();
        if (f->name_.size() == name.size() && f->name_.compare(name, Qt::CaseInsensitive) == 0) {
            // Different letter cases of one name take separate entries, so the index is bounded:
            // 10 fields allow 56 spellings. Names beyond that are still found, by the scan.
            if (index.size() < 4 * qsizetype(fields_.size()) + 16) index.insert(name, int(i));
            remember(int(i));
            return fields_[i].get();
        }
    }
    return nullptr;
}

TField &TDataSet::FieldByName(const QString &name) const {
    if (TField *f = recentField(*d, fields_, name)) return *f;
    if (TField *f = FindFieldSlow(name)) return *f;
    throw EDatabaseError(prefix(this) + QString("Campo '%1' não encontrado").arg(name));
}

// ---------------------------------------------------------------- values

QVariant TDataSet::SourceValue(const Row &r, const TField *f) const {
    // Null for a field without a column, for a record without a source tuple (one inserted here)
    // and for a block that is gone.
    if (f->col_ < 0 || r.src < 0 || size_t(r.block) >= d->blocks.size()) return {};
    PGresult *res = d->blocks[size_t(r.block)];
    if (PQgetisnull(res, r.src, f->col_)) return {};
    const int len = PQgetlength(res, r.src, f->col_);
    // Empty text reads as null, the same as convertFor makes of assigned empty text, so comparing
    // the two shows no false change.
    if (len == 0 && f->type_ == TFieldType::ftString) return {};
    return FromText(PQgetvalue(res, r.src, f->col_), len, f->type_, PQftype(res, f->col_), d->style);
}

// Gives the server's text without decoding or copying it. It declines while editing and for a
// record with its own values, since the result text may then be out of date. The pointer lives as
// long as the result does.
bool TDataSet::RawCurrent(const TField *f, const char *&v, int &len) const {
    const int cur = d->cur;
    if (state_ != TDataSetState::dsBrowse || f->col_ < 0 || cur < 0 || size_t(cur) >= rows_.size()) return false;
    const Row *r = rows_.data() + cur;
    if (r->src < 0 || !r->values.isEmpty() || size_t(r->block) >= d->blocks.size()) return false;
    PGresult *res = d->blocks[size_t(r->block)];
    // Text results (bytea comes as hex); the length is the server's own.
    v = PQgetvalue(res, r->src, f->col_);
    len = PQgetlength(res, r->src, f->col_);
    // A NULL has length 0, so the null test is needed for empty values alone; it is what tells
    // NULL from empty text.
    if (len == 0 && PQgetisnull(res, r->src, f->col_)) v = nullptr;
    return true;
}

bool TDataSetImpl::RawAt(const TDataSet &ds, int row, const TField *f, const char *&v, int &len) {
    // a record held while browsing: read as the current one would be
    if (row < 0 || ds.state_ != TDataSetState::dsBrowse || size_t(row) >= ds.rows_.size()) return false;
    // Points the cursor at the row for the length of one read and puts it back. No event is sent,
    // so nothing notices the move.
    const int cur = std::exchange(ds.d->cur, row);
    const bool raw = ds.RawCurrent(f, v, len);
    ds.d->cur = cur;
    return raw;
}

// Reads a record without regard to an edit in progress: calculated slot, else its own values, else
// the result. A slot beyond the end of a list, from a field added later, reads as null.
QVariant TDataSet::StoredValue(const Row &r, const TField *f) const {
    if (f->Calculated) return r.calcValid && f->slot_ < r.calc.size() ? r.calc[f->slot_] : QVariant();
    if (!r.values.isEmpty()) return f->slot_ < r.values.size() ? r.values[f->slot_] : QVariant();
    return SourceValue(r, f);
}

// Copies the data values out of the result into the record. A list that is not empty is the sign
// that this was done, and from then on StoredValue ignores the result, so the slots have to be
// filled together.
void TDataSet::Materialize(Row &r) const {
    if (!r.values.isEmpty() || d->dataCount == 0) return;
    QVariantList v;
    v.resize(d->dataCount);
    for (const auto &f : fields_)
        if (!f->Calculated) v[f->slot_] = SourceValue(r, f.get());
    r.values = std::move(v);
}

bool TDataSet::HasCurrent() const {
    return state_ != TDataSetState::dsInactive && d->cur >= 0 && d->cur < int(rows_.size());
}

void TDataSet::CalcRow(int row) const {
    auto *self = const_cast<TDataSet *>(this);
    Row &r = self->rows_[row];
    r.calc = QVariantList();
    r.calc.resize(d->calcCount);
    // Set before the handler runs, so reading a calculated field of this row inside the handler
    // does not start the calculation again.
    r.calcValid = true;
    if (!OnCalcFields || d->calcCount == 0) return;
    const int cur = d->cur;
    const TDataSetState st = state_;
    d->cur = row;
    // The handler reads the row through the normal field calls, so it matters where its values
    // lie. With row 2 in edit, calculating row 2 reads the edit buffer, while calculating row 5
    // for a grid reads the stored record.
    d->calcPrev = row == cur ? st : TDataSetState::dsBrowse;
    self->state_ = TDataSetState::dsCalcFields;
    try {
        OnCalcFields(self);
    } catch (...) {
        self->state_ = st;
        d->cur = cur;
        self->rows_[row].calcValid = false;   // fails again when read again, never reads as empty
        throw;
    }
    self->state_ = st;
    d->cur = cur;
}

QVariant TDataSet::CurrentValue(const TField *f) const {
    if (!HasCurrent()) return {};
    const TDataSetState st = state_ == TDataSetState::dsCalcFields ? d->calcPrev : state_;
    if (f->Calculated) {
        const Row &r = rows_[d->cur];
        // Inside OnCalcFields the values come as far as the handler has set them; calculating here
        // again would recurse.
        if (state_ != TDataSetState::dsCalcFields && !r.calcValid) CalcRow(d->cur);
        return f->slot_ < r.calc.size() ? r.calc[f->slot_] : QVariant();
    }
    if (editing(st)) return f->slot_ < d->buf.size() ? d->buf[f->slot_] : QVariant();
    return StoredValue(rows_[d->cur], f);
}

// The value before changes not yet applied: the list kept in old if there is one, else the stored
// record, which an edit does not touch until Post. A newly inserted record has no old values.
QVariant TDataSet::CurrentOldValue(const TField *f) const {
    if (!HasCurrent() || f->Calculated) return {};
    if (d->insertPending) return {};
    const Row &r = rows_[d->cur];
    if (r.status == TUpdateStatus::usInserted) return {};
    if (!r.old.isEmpty()) return f->slot_ < r.old.size() ? r.old[f->slot_] : QVariant();
    return StoredValue(r, f);
}

// Changed in the current edit: the buffer against the record as it was when
// the edit began (an inserted record against nothing).
bool TDataSet::FieldChanged(const TField *f) const {
    if (!editing(state_) || f->Calculated || !HasCurrent()) return false;
    const QVariant now = f->slot_ < d->buf.size() ? d->buf[f->slot_] : QVariant();
    const QVariant before = d->insertPending ? QVariant() : StoredValue(rows_[d->cur], f);
    const bool nowNull = !now.isValid() || now.isNull(), beforeNull = !before.isValid() || before.isNull();
    if (nowNull || beforeNull) return nowNull != beforeNull;
    return now != before;
}

const TDataSet::Row &TDataSet::RowAt(int row) const {
    if (row < 0) {
        // Row -1 is the first cached deletion, -2 the second: for -2, k = 2 - 1 = 1.
        const size_t k = size_t(-row - 1);
        if (k >= d->deleted.size()) throw EDatabaseError(prefix(this) + "Registro inexistente");
        return d->deleted[k];
    }
    // May fetch further blocks to reach the row, so reading by row number can run a query and
    // raise its errors.
    if (!FetchUpTo(row)) throw EDatabaseError(prefix(this) + "Registro inexistente");
    return rows_[row];
}

QVariant TDataSet::RowValue(int row, int field) const {
    const TField *f = Fields(field);
    // The current record goes through CurrentValue so that typed but unposted values show; other
    // rows read what is stored.
    if (row >= 0 && row == d->cur && (editing(state_) || f->Calculated)) return CurrentValue(f);
    const Row &r = RowAt(row);
    if (f->Calculated && row >= 0 && !r.calcValid) CalcRow(row);
    return StoredValue(r, f);
}

QVariant TDataSet::RowOldValue(int row, int field) const {
    const TField *f = Fields(field);
    const Row &r = RowAt(row);
    if (f->Calculated || r.status == TUpdateStatus::usInserted) return {};
    if (!r.old.isEmpty()) return f->slot_ < r.old.size() ? r.old[f->slot_] : QVariant();
    return StoredValue(r, f);
}

namespace {

// Reads a number and, when asked, passes back its text if a double could lose digits. Digits count
// from the first nonzero one: "0.00123" has 3, "12345678901234.56" has 16 and is returned in
// exact.
bool parseNumber(const QString &text, double &x, QString *exact = nullptr) {
    QString plain;
    if (!ParseNumberText(text, plain)) return false;
    bool ok = false;
    x = plain.toDouble(&ok);
    if (exact) {
        int sig = 0;
        bool started = false;
        for (QChar c : plain) {
            if (c != '0' && c.isDigit()) started = true;
            if (started && c.isDigit()) ++sig;
        }
        // wider than a double keeps: the exact text
        if (sig > 15) *exact = plain;
    }
    return ok;
}

QDateTime parseDateTimeText(const QString &text) {
    const QString s = text.trimmed();
    // The first format that fits wins, so day-first forms are tried before the year-first ones.
    static const char *formats[] = {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "dd/MM/yyyy", "d/M/yyyy",
                                    "dd/MM/yy", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd"};
    for (const char *f : formats) {
        QDateTime dt = QDateTime::fromString(s, f);
        if (dt.isValid()) {
            // Qt places two-digit years in the 1900s. "05/03/24" is read as 1924 and becomes 2024,
            // "05/03/87" stays 1987; the dividing line is 50.
            if (QString(f) == "dd/MM/yy" && dt.date().year() < 1950) dt = dt.addYears(100);
            return dt;
        }
    }
    // Text that fits nothing gives an invalid value, which convertFor turns into an error.
    return QDateTime::fromString(s, Qt::ISODateWithMs);
}

} // namespace

// The value a field of this type holds for what a caller assigns.
static QVariant convertFor(const TField *f, const QVariant &v) {
    if (!v.isValid() || v.isNull()) return {};
    const bool isText = v.typeId() == QMetaType::QString;
    const QString text = isText ? v.toString() : QString();
    // Blank text clears a number, date or flag instead of raising a conversion error; in text
    // fields blanks are kept as typed.
    if (isText && text.trimmed().isEmpty() && f->DataType() != TFieldType::ftString &&
        f->DataType() != TFieldType::ftMemo)
        return {};
    switch (f->DataType()) {
    case TFieldType::ftString: case TFieldType::ftMemo: case TFieldType::ftUnknown: {
        const QString s = v.toString();
        if (s.isEmpty()) return {};  // the ERP's database keeps '' as NULL
        return s;
    }
    case TFieldType::ftInteger: case TFieldType::ftLargeint: {
        qlonglong x = 0;
        if (isText) {
            bool ok = false;
            // Plain digits are tried first, which keeps large whole numbers exact. Other spellings
            // go through a double and have to be whole: "20,00" gives 20, while a fraction is
            // refused.
            x = text.trimmed().toLongLong(&ok);
            if (!ok) {
                double dv = 0;
                if (!parseNumber(text, dv) || dv != double(qlonglong(dv)))
                    throw EDatabaseError(QString("'%1' não é um valor inteiro válido").arg(text));
                x = qlonglong(dv);
            }
        } else if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) {
            // A floating value is rounded, 2.6 to 3, whereas text with a fraction raises an error.
            x = qRound64(v.toDouble());
        } else {
            x = v.toLongLong();
        }
        if (f->DataType() == TFieldType::ftInteger) return int(x);
        return x;
    }
    case TFieldType::ftFloat: case TFieldType::ftCurrency: case TFieldType::ftBCD: {
        if (internal::IsCurrency(v)) return v;   // an exact amount stays exact
        if (isText) {
            double x = 0;
            QString exact;
            if (!parseNumber(text, x, &exact))
                throw EDatabaseError(QString("'%1' não é um valor numérico válido").arg(text.trimmed()));
            // A number wider than a double holds stays in the field as text, so a numeric field's
            // value can be a string.
            if (!exact.isEmpty()) return exact;
            return x;
        }
        return v.toDouble();
    }
    case TFieldType::ftDate: {
        if (v.typeId() == QMetaType::QDate) return v;
        // The time of day is dropped; a date assigned to a date-time field below gets midnight.
        if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
        const QDateTime dt = parseDateTimeText(v.toString());
        if (!dt.isValid()) throw EDatabaseError(QString("'%1' não é uma data válida").arg(v.toString()));
        return dt.date();
    }
    case TFieldType::ftDateTime: {
        if (v.typeId() == QMetaType::QDateTime) return v;
        if (v.typeId() == QMetaType::QDate) return QDateTime(v.toDate(), QTime(0, 0));
        const QDateTime dt = parseDateTimeText(v.toString());
        if (!dt.isValid()) throw EDatabaseError(QString("'%1' não é uma data válida").arg(v.toString()));
        return dt;
    }
    case TFieldType::ftBoolean: {
        if (isText) {
            const QString s = text.trimmed().toUpper();
            // Any other text is false and raises no error, "N" and "0" among them.
            return s == "TRUE" || s == "T" || s == "S" || s == "SIM" || s == "1" || s == "Y";
        }
        return v.toBool();
    }
    case TFieldType::ftBlob: {
        const QByteArray b = isText ? text.toUtf8() : v.toByteArray();
        if (b.isEmpty()) return {};
        return b;
    }
    }
    return v;
}

void TDataSet::SetFieldValue(TField *f, const QVariant &v) {
    // Calculated fields need no edit state, because OnCalcFields writes them in dsCalcFields. The
    // value goes straight to the record, without validation, events or the modified mark.
    if (f->Calculated) {
        if (!HasCurrent()) return;
        Row &r = rows_[d->cur];
        if (r.calc.size() < d->calcCount) r.calc.resize(d->calcCount);
        r.calc[f->slot_] = convertFor(f, v);
        return;
    }
    if (!editing(state_))
        throw EDatabaseError(prefix(this) + "O conjunto de dados não está em modo de edição ou inclusão");
    if (f->ReadOnly) throw EDatabaseError(prefix(this) + QString("O campo '%1' não pode ser modificado").arg(f->name_));
    // Converted before anything changes, so unreadable input leaves the buffer as it was.
    const QVariant nv = convertFor(f, v);
    if (d->buf.size() < d->dataCount) d->buf.resize(d->dataCount);
    const QVariant prev = d->buf[f->slot_];
    // The new value is in place before OnValidate so that the handler reads it through the field;
    // an exception there puts the previous one back.
    d->buf[f->slot_] = nv;
    if (f->OnValidate) {
        try {
            f->OnValidate(f);
        } catch (...) {
            d->buf[f->slot_] = prev;
            throw;
        }
    }
    d->modified = true;
    // Calculated fields may depend on this one. They are marked stale before OnChange and the
    // controls run, so both see fresh results.
    if (HasCurrent()) rows_[d->cur].calcValid = false;
    if (f->OnChange) f->OnChange(f);
    DataEvent(TDataEvent::deFieldChange, f);
}

// ---------------------------------------------------------------- navigation

void TDataSet::MoveTo(int row, bool eof, bool bof) {
    d->cur = row;
    d->eof = eof;
    d->bof = bof;
    if (AfterScroll) AfterScroll(this);
    DataEvent(TDataEvent::deScroll);
}

// Stays within the rows already held; bof is on afterwards, and eof too when there are none.
void TDataSet::First() {
    CheckActive();
    CheckBrowseMode();
    if (BeforeScroll) BeforeScroll(this);
    MoveTo(rows_.empty() ? -1 : 0, rows_.empty(), true);
}

void TDataSet::Last() {
    CheckActive();
    CheckBrowseMode();
    // The last record is known only once the whole result is here, so this can be a long fetch.
    FetchAll();
    if (BeforeScroll) BeforeScroll(this);
    MoveTo(int(rows_.size()) - 1, true, rows_.empty());
}

void TDataSet::Next() { MoveBy(1); }
void TDataSet::Prior() { MoveBy(-1); }

int TDataSet::MoveBy(int distance) {
    CheckActive();
    CheckBrowseMode();
    if (distance == 0) return 0;
    if (BeforeScroll) BeforeScroll(this);
    if (distance > 0) {
        if (d->eof) return 0;
        FetchUpTo(int(std::min<long>(long(d->cur) + distance, long(INT_MAX) - 1)));
        const int n = int(rows_.size());
        long target = long(d->cur) + distance;
        bool eof = false;
        // A move past the end stops on the last record. At index 7 of 10, a move of 5 aims at 12,
        // lands on 9, sets eof and returns 2. Next on the last record returns 0 and sets eof.
        if (target >= n) {
            target = n - 1;
            eof = true;
        }
        const int moved = int(target - d->cur);
        MoveTo(int(target), eof, false);
        return moved;
    }
    if (d->bof) return 0;
    long target = long(d->cur) + distance;
    bool bof = false;
    // The same towards the start: from index 2 a move of -5 lands on 0, sets bof and returns -2.
    if (target < 0) {
        target = 0;
        bof = true;
    }
    const int moved = int(target - d->cur);
    MoveTo(int(target), false, bof);
    return moved;
}

bool TDataSet::Eof() const { return state_ == TDataSetState::dsInactive || d->eof; }
bool TDataSet::Bof() const { return state_ == TDataSetState::dsInactive || d->bof; }
bool TDataSet::IsEmpty() const {
    if (state_ == TDataSetState::dsInactive) return true;
    // The first block may hold no rows while more are due, so one is asked for before the answer.
    if (rows_.empty()) FetchUpTo(0);
    return rows_.empty();
}

int TDataSet::RecordCount() const {
    if (state_ == TDataSetState::dsInactive) return 0;
    // An exact count needs the whole result, so on a query read on demand this fetches the rest.
    if (d->more) const_cast<TDataSet *>(this)->FetchAll();
    return int(rows_.size());
}
int TDataSet::RecNo() const { return HasCurrent() ? d->cur + 1 : 0; }

void TDataSet::SetRecNo(int recNo) {
    CheckActive();
    CheckBrowseMode();
    FetchUpTo(recNo - 1);
    if (rows_.empty()) return;
    // Numbers outside the list go to the nearest end. A move to the record already current sends
    // no scroll events.
    const int target = std::clamp(recNo, 1, int(rows_.size())) - 1;
    if (target == d->cur) return;
    if (BeforeScroll) BeforeScroll(this);
    MoveTo(target, false, false);
}

namespace {

// Compares one field with one search key. A null or empty key finds null values, and a null value
// matches no other key. Partial and case-insensitive matching act on text fields, not on numbers,
// dates or flags.
bool matches(const TField *f, const QVariant &value, const QVariant &key, bool ci, bool partial) {
    const bool keyNull = !key.isValid() || key.isNull() ||
                         (key.typeId() == QMetaType::QString && key.toString().isEmpty());
    if (keyNull) return !value.isValid() || value.isNull();
    if (!value.isValid() || value.isNull()) return false;
    switch (f->DataType()) {
    case TFieldType::ftInteger: case TFieldType::ftLargeint: case TFieldType::ftFloat:
    case TFieldType::ftCurrency: case TFieldType::ftBCD: {
        double k = key.toDouble();
        if (key.typeId() == QMetaType::QString && !parseNumber(key.toString(), k)) return false;
        // A key with a fraction matches no whole-number field: 12.5 does not find 12.
        if (f->DataType() == TFieldType::ftInteger || f->DataType() == TFieldType::ftLargeint)
            return k == std::floor(k) && value.toLongLong() == qlonglong(k);
        const double v = value.toDouble();
        // the same amount written in another way ("20", "20,00", 20.0)
        return std::fabs(v - k) <= 1e-12 * std::max(1.0, std::fabs(v));
    }
    case TFieldType::ftDate:
        return value.toDate() == (key.typeId() == QMetaType::QString ? parseDateTimeText(key.toString()).date()
                                                                     : key.toDate());
    case TFieldType::ftDateTime:
        return value.toDateTime() == (key.typeId() == QMetaType::QString ? parseDateTimeText(key.toString())
                                                                         : key.toDateTime());
    case TFieldType::ftBoolean:
        return value.toBool() == key.toBool();
    default: {
        const QString s = value.toString(), k = key.toString();
        const auto cs = ci ? Qt::CaseInsensitive : Qt::CaseSensitive;
        return partial ? s.startsWith(k, cs) : s.compare(k, cs) == 0;
    }
    }
}

} // namespace

bool TDataSet::Locate(const QString &keyFields, const QVariant &keyValues, bool caseInsensitive, bool partialKey) {
    CheckActive();
    CheckBrowseMode();
    const QStringList names = keyFields.split(';', Qt::SkipEmptyParts);
    std::vector<TField *> keys;
    for (const QString &n : names) keys.push_back(&FieldByName(n.trimmed()));
    QVariantList values;
    // With a single key field the value is used as it stands; with several, a list in the order of
    // the field names is needed.
    if (keys.size() > 1) values = keyValues.toList();
    else values << keyValues;
    if (values.size() != int(keys.size()))
        throw EDatabaseError(prefix(this) + "Número de valores diferente do número de campos da busca");
    // Searches from the first record, not from the current one, and fetches further blocks only
    // when the held rows are used up. Without a match the position stays, but the rows fetched
    // remain.
    for (int i = 0; i < int(rows_.size()) || FetchUpTo(i); ++i) {
        bool all = true;
        for (size_t k = 0; k < keys.size() && all; ++k)
            all = matches(keys[k], RowValue(i, keys[k]->index_), values[int(k)], caseInsensitive, partialKey);
        if (all) {
            if (BeforeScroll) BeforeScroll(this);
            MoveTo(i, false, false);
            return true;
        }
    }
    return false;
}

// The id follows the record when others are inserted or removed before it; 0 stands for no record.
TBookmark TDataSet::GetBookmark() const { return HasCurrent() ? rows_[d->cur].id : 0; }

bool TDataSet::BookmarkValid(TBookmark b) const {
    if (b <= 0) return false;
    for (const Row &r : rows_)
        if (r.id == b) return true;
    return false;
}

void TDataSet::GotoBookmark(TBookmark b) {
    CheckActive();
    CheckBrowseMode();
    int found = -1;
    // Until a record is inserted or removed, id b sits at index b - 1 and no search is needed.
    // Rows not fetched yet have no id and are not looked for.
    if (b > 0 && b <= qlonglong(rows_.size()) && rows_[b - 1].id == b) found = int(b - 1);
    for (int i = 0; found < 0 && i < int(rows_.size()); ++i)
        if (rows_[i].id == b) found = i;
    if (found < 0) throw EDatabaseError(prefix(this) + "Registro não encontrado");
    if (BeforeScroll) BeforeScroll(this);
    MoveTo(found, false, false);
}

// ---------------------------------------------------------------- editing

void TDataSet::Append() {
    d->appendNext = true;
    Insert();
}

void TDataSet::Insert() {
    // Clears the append mark on every way out, exceptions included; left behind, it would turn a
    // later Insert into an append.
    struct ResetAppend {
        Impl *d;
        ~ResetAppend() { d->appendNext = false; }
    } resetAppend{d.get()};
    CheckActive();
    CheckBrowseMode();
    if (d->appendNext) FetchAll();   // an appended record goes after the last one
    if (BeforeInsert) BeforeInsert(this);
    if (BeforeScroll) BeforeScroll(this);
    Row r;
    r.id = d->nextId++;
    // Worked out after the handlers above, which may have moved the cursor. Insert goes before the
    // current record; Append, or an empty list, goes to the end.
    const int pos = d->appendNext || d->cur < 0 ? int(rows_.size()) : d->cur;
    d->appendNext = false;
    rows_.insert(rows_.begin() + pos, std::move(r));
    d->cur = pos;
    d->eof = d->bof = false;
    d->buf = QVariantList();
    d->buf.resize(d->dataCount);
    d->insertPending = true;
    SetState(TDataSetState::dsInsert);
    try {
        if (OnNewRecord) OnNewRecord(this);
    } catch (...) {
        // A failing OnNewRecord takes the placeholder record out again and returns to browsing, as
        // if the insert had not begun.
        rows_.erase(rows_.begin() + pos);
        d->insertPending = false;
        d->buf.clear();
        if (d->cur >= int(rows_.size())) d->cur = int(rows_.size()) - 1;
        d->eof = d->bof = rows_.empty();
        SetState(TDataSetState::dsBrowse);
        throw;
    }
    // Cleared after OnNewRecord, so defaults do not count as a change and CheckBrowseMode drops a
    // record in which nothing else was entered.
    d->modified = false;
    if (AfterInsert) AfterInsert(this);
    if (AfterScroll) AfterScroll(this);
    DataEvent(TDataEvent::deDataSetChange);
}

void TDataSet::Edit() {
    CheckActive();
    if (editing(state_)) return;
    if (rows_.empty()) {
        // With no record to edit, editing begins a new one.
        Insert();
        return;
    }
    if (BeforeEdit) BeforeEdit(this);
    const Row &r = rows_[d->cur];
    // The edit works on a copy. The record keeps its values, which serve Cancel, FieldChanged and
    // the old values.
    if (!r.values.isEmpty()) {
        d->buf = r.values;
    } else {
        d->buf = QVariantList();
        d->buf.resize(d->dataCount);
        for (const auto &f : fields_)
            if (!f->Calculated) d->buf[f->slot_] = SourceValue(r, f.get());
    }
    d->modified = false;
    SetState(TDataSetState::dsEdit);
    if (AfterEdit) AfterEdit(this);
}

// Moves the edit buffer into the record. With CachedUpdates the change is only marked for
// ApplyUpdates; otherwise it is written through InternalApply at once, and the record ends up
// unmodified.
void TDataSet::StoreCurrent(TUpdateKind kind) {
    const int cur = d->cur;
    Row backup = rows_[cur];
    Row &r = rows_[cur];
    Materialize(r);
    QVariantList buf = d->buf;
    if (buf.size() < d->dataCount) buf.resize(d->dataCount);
    if (CachedUpdates) {
        if (kind == TUpdateKind::ukInsert) {
            r.status = TUpdateStatus::usInserted;
            // The old values are taken at the first change alone. A price edited from 10 to 12 and
            // then to 15 keeps 10 as old and 15 as new. A record inserted in the cache stays an
            // insert when edited again.
            r.old.clear();
        } else if (r.status == TUpdateStatus::usUnmodified) {
            r.old = r.values;
            r.status = TUpdateStatus::usModified;
        }
        r.values = std::move(buf);
        r.calcValid = false;
        return;
    }
    if (kind == TUpdateKind::ukModify) {
        // Old values and status are there for InternalApply to work from and are cleared once it
        // succeeds.
        r.old = r.values;
        r.status = TUpdateStatus::usModified;
    } else {
        r.old.clear();
        r.status = TUpdateStatus::usInserted;
    }
    r.values = std::move(buf);
    try {
        InternalApply(kind, cur);
    } catch (...) {
        // The record goes back to what it was. The buffer and the edit state are untouched, so the
        // user can correct the values and post again.
        rows_[cur] = std::move(backup);
        throw;
    }
    Row &done = rows_[cur];
    done.old.clear();
    done.status = TUpdateStatus::usUnmodified;
    done.calcValid = false;
}

void TDataSet::Post() {
    CheckActive();
    if (!editing(state_))
        throw EDatabaseError(prefix(this) + "O conjunto de dados não está em modo de edição ou inclusão");
    DataEvent(TDataEvent::deUpdateRecord);   // bound controls write their pending edit first
    if (BeforePost) BeforePost(this);   // Abort here keeps the user's values in the buffer
    // Checked after BeforePost, so that handler can still fill in required fields.
    for (const auto &f : fields_) {
        if (f->Calculated || !f->Required) continue;
        const QVariant &v = f->slot_ < d->buf.size() ? d->buf[f->slot_] : QVariant();
        if (!v.isValid() || v.isNull())
            throw EDatabaseError(prefix(this) + QString("O campo '%1' deve ter um valor")
                                                    .arg(f->DisplayLabel.isEmpty() ? f->name_ : f->DisplayLabel));
    }
    // If this raises, the lines below do not run and the dataset stays in its edit or insert
    // state.
    StoreCurrent(state_ == TDataSetState::dsInsert ? TUpdateKind::ukInsert : TUpdateKind::ukModify);
    d->insertPending = false;
    d->modified = false;
    d->buf.clear();
    SetState(TDataSetState::dsBrowse);
    if (AfterPost) AfterPost(this);
    DataEvent(TDataEvent::deRecordChange);
}

void TDataSet::Cancel() {
    if (!editing(state_)) return;
    if (BeforeCancel) BeforeCancel(this);
    if (d->insertPending) {
        // The record that followed moves into this place; if there was none, the cursor goes to
        // the new last record, or to -1 in an empty list.
        rows_.erase(rows_.begin() + d->cur);
        if (d->cur >= int(rows_.size())) d->cur = int(rows_.size()) - 1;
        d->eof = d->bof = rows_.empty();
        d->insertPending = false;
    } else if (HasCurrent()) {
        // Calculated values may have been worked out from the buffer that is now discarded.
        rows_[d->cur].calcValid = false;
    }
    d->buf.clear();
    d->modified = false;
    SetState(TDataSetState::dsBrowse);
    if (AfterCancel) AfterCancel(this);
    DataEvent(TDataEvent::deRecordChange);
}

void TDataSet::Delete() {
    CheckActive();
    if (state_ == TDataSetState::dsInsert) {
        // A record not yet posted exists nowhere else, so deleting it is cancelling the insert.
        Cancel();
        return;
    }
    if (rows_.empty() || !HasCurrent()) throw EDatabaseError(prefix(this) + "Não há registro para excluir");
    if (BeforeDelete) BeforeDelete(this);
    if (BeforeScroll) BeforeScroll(this);
    const int cur = d->cur;
    if (CachedUpdates) {
        Row r = rows_[cur];
        // A record inserted in the cache simply disappears, as the database has not seen it.
        // Others are kept with their first old values, even when they were modified before the
        // deletion.
        if (r.status != TUpdateStatus::usInserted) {
            Materialize(r);
            if (r.old.isEmpty()) r.old = r.values;
            r.status = TUpdateStatus::usDeleted;
            d->deleted.push_back(std::move(r));
        }
    } else {
        // Runs before the record leaves the list, so a refused deletion changes nothing here.
        InternalApply(TUpdateKind::ukDelete, cur);
    }
    rows_.erase(rows_.begin() + cur);
    if (d->cur >= int(rows_.size())) d->cur = int(rows_.size()) - 1;
    d->eof = d->bof = rows_.empty();
    d->buf.clear();
    d->modified = false;
    if (state_ != TDataSetState::dsBrowse) SetState(TDataSetState::dsBrowse);
    if (AfterDelete) AfterDelete(this);
    if (AfterScroll) AfterScroll(this);
    DataEvent(TDataEvent::deRecordChange);
}

// Leaving a record: bound controls write what is typed; a changed record is
// posted, an untouched one (an append nobody filled in) is dropped.
void TDataSet::CheckBrowseMode() {
    CheckTextChanged();
    if (!editing(state_)) return;
    // Comes before the test of modified, because a control writing its typed text may be what sets
    // it.
    DataEvent(TDataEvent::deUpdateRecord);
    if (d->modified) Post();
    else Cancel();
}

bool TDataSet::Modified() const { return editing(state_) && d->modified; }

// ---------------------------------------------------------------- cached updates

bool TDataSet::UpdatesPending() const {
    if (!d->deleted.empty()) return true;
    for (const Row &r : rows_)
        if (r.status != TUpdateStatus::usUnmodified) return true;
    return false;
}

TUpdateStatus TDataSet::UpdateStatus() const {
    if (!HasCurrent()) return TUpdateStatus::usUnmodified;
    if (state_ == TDataSetState::dsInsert) return TUpdateStatus::usInserted;
    return rows_[d->cur].status;
}

void TDataSet::InternalApply(TUpdateKind, int) {
    // With this version Post and Delete fail and the record stays as it was; under CachedUpdates
    // the refusal comes at ApplyUpdates.
    throw EDatabaseError(prefix(this) +
                         "O conjunto de dados é somente leitura: não há objeto de atualização para gravar as alterações");
}

// Writes the cached changes but leaves their marks in place; CommitUpdates clears them afterwards,
// and until then CancelUpdates can still undo them here.
void TDataSet::ApplyUpdates() {
    CheckActive();
    CheckBrowseMode();
    if (!UpdatesPending()) return;
    // All or nothing: without the caller's transaction the apply has its own,
    // so a failure leaves neither the database nor the cache half done.
    TDatabase *db = UpdateDatabase();
    const bool own = db && !db->InTransaction();
    // The rows' statements travel together: the batch's end reads their
    // answers and raises the first failure, before anything commits.
    bool batch = UpdateObject != nullptr;
    if (batch) UpdateObject->BeginBatch();
    try {
        if (own) db->StartTransaction();
        // Deletions go first, so an inserted record can reuse a key that a deleted one held.
        for (size_t k = 0; k < d->deleted.size(); ++k) InternalApply(TUpdateKind::ukDelete, -int(k) - 1);
        for (int i = 0; i < int(rows_.size()); ++i) {
            if (rows_[i].status == TUpdateStatus::usModified) InternalApply(TUpdateKind::ukModify, i);
            else if (rows_[i].status == TUpdateStatus::usInserted) InternalApply(TUpdateKind::ukInsert, i);
        }
        if (batch) {
            // Cleared before the call, so that if EndBatch raises, the handler below does not end
            // the batch a second time.
            batch = false;
            UpdateObject->EndBatch();
        }
        if (own) db->Commit();
    } catch (...) {
        if (batch) {
            // Errors while cleaning up are swallowed here and at the rollback, so the caller
            // receives the failure that started it.
            try {
                UpdateObject->EndBatch();
            } catch (...) {
            }
        }
        if (own && db->InTransaction()) {
            try {
                db->Rollback();
            } catch (...) {
            }
        }
        throw;
    }
}

void TDataSet::CommitUpdates() {
    CheckBrowseMode();
    // The current values become the new starting point and the old ones are forgotten; the
    // database is not touched.
    for (Row &r : rows_) {
        if (r.status == TUpdateStatus::usUnmodified) continue;
        r.status = TUpdateStatus::usUnmodified;
        r.old.clear();
    }
    d->deleted.clear();
}

void TDataSet::CancelUpdates() {
    // An open edit is dropped first, so the id taken next belongs to a record that can still be
    // found.
    if (editing(state_)) Cancel();
    const qlonglong curId = GetBookmark();
    std::vector<Row> kept;
    kept.reserve(rows_.size() + d->deleted.size());
    for (Row &r : rows_) {
        if (r.status == TUpdateStatus::usInserted) continue;
        if (r.status == TUpdateStatus::usModified) {
            r.values = r.old;
            r.old.clear();
            r.status = TUpdateStatus::usUnmodified;
        }
        r.calcValid = false;
        kept.push_back(std::move(r));
    }
    std::vector<Row> dels = std::move(d->deleted);
    d->deleted.clear();
    // Deleted records return by id, before the first kept record with a larger one: id 3 goes back
    // between 2 and 4.
    std::sort(dels.begin(), dels.end(), [](const Row &a, const Row &b) { return a.id < b.id; });
    for (Row &r : dels) {
        r.values = r.old;
        r.old.clear();
        r.status = TUpdateStatus::usUnmodified;
        r.calcValid = false;
        auto at = std::find_if(kept.begin(), kept.end(), [&](const Row &k) { return k.id > r.id; });
        kept.insert(at, std::move(r));
    }
    rows_ = std::move(kept);
    // The first record is the fallback when the current one was an insert that has just been
    // removed.
    d->cur = rows_.empty() ? -1 : 0;
    for (int i = 0; i < int(rows_.size()); ++i)
        if (rows_[i].id == curId) d->cur = i;
    d->eof = rows_.empty();
    d->bof = rows_.empty() || d->cur == 0;
    if (state_ != TDataSetState::dsInactive) DataEvent(TDataEvent::deDataSetChange);
}

// ---------------------------------------------------------------- data sources

void TDataSet::DisableControls() {
    // Calls nest; the state is noted at the outermost one, and until the matching EnableControls
    // no event reaches the sources.
    if (disableCount_++ == 0) d->disableState = state_;
}

void TDataSet::EnableControls() {
    if (disableCount_ == 0) return;
    if (--disableCount_ > 0) return;
    // Whatever happened meanwhile is reported as at most one state change and one full refresh. A
    // surplus EnableControls returns above without effect.
    if (d->disableState != state_) DataEvent(TDataEvent::deStateChange);
    if (state_ != TDataSetState::dsInactive) DataEvent(TDataEvent::deDataSetChange);
}

void TDataSet::AddObserver(TDataSource *ds) {
    // A source is listed once, so binding it again does not double its events.
    if (std::find(d->observers.begin(), d->observers.end(), ds) == d->observers.end()) d->observers.push_back(ds);
}

void TDataSet::RemoveObserver(TDataSource *ds) {
    d->observers.erase(std::remove(d->observers.begin(), d->observers.end(), ds), d->observers.end());
}

void TDataSet::DataEvent(TDataEvent event, TField *field) {
    if (disableCount_ > 0 || d->observers.empty()) return;
    // A copy is walked because handlers may bind or unbind sources. One added during the loop
    // hears from the next event on.
    const auto observers = d->observers;
    for (TDataSource *ds : observers) {
        // A handler may have unbound a later source.
        if (std::find(d->observers.begin(), d->observers.end(), ds) == d->observers.end()) continue;
        if (ds->Enabled) ds->Dispatch(event, field);
    }
}

} // namespace data

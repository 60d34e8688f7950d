#pragma once

class QLabel;
class QSqlQueryModel;
class QTableView;

// A page's grid of the documents a query read: every row fetched and dates shown the Italian way; with no row the
// grid gives way to the page's "none" label (`nessuno`, may be missing). False when there is no row.
bool MostraDocumentiInGriglia(QTableView& griglia, QLabel* nessuno, QSqlQueryModel& modello);

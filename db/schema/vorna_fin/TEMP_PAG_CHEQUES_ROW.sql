-- The cheques a write-off paid by cheque is split into, private to each
-- session until the confirmation settles the payment with them; read
-- through vorna_fin.temp_pag_cheques.
CREATE TABLE vorna_fin.temp_pag_cheques_row (
  sessao               varchar(64) NOT NULL DEFAULT vorna.sessao_atual(),
  id_temp_pag_cheques  numeric(12) NOT NULL,
  valor                numeric(15,2),
  documento            varchar(30),
  nominal              varchar(40),
  data_vencimento      date,
  PRIMARY KEY (sessao, id_temp_pag_cheques)
);

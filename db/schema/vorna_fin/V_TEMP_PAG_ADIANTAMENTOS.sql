CREATE OR REPLACE VIEW vorna_fin.temp_pag_adiantamentos AS
  SELECT id_temp_pag_adiantamentos, sequencial_titulo_pagar, sequencial_titulo_adiantamento, valor,
         valor_aberto_adiantamento
    FROM vorna_fin.temp_pag_adiantamentos_row WHERE sessao = vorna.sessao_atual();
